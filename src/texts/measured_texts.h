#pragma once

// The German texts of measured points that open only changed: the one
// question the window asks before anything changes, and the renderer's
// refusal without --fit. Both list every change proposed, with its offset
// or factor, in the order it is applied. Line breaks are '\r'.

#include <QString>

#include "measured_changes.h"

namespace spektralyse {

QString MeasuredChangesQuestion(const QString& file_name, const MeasuredChanges& changes);
QString MeasuredChangesRefusal(const QString& file_name, const MeasuredChanges& changes);

}  // namespace spektralyse
