#pragma once

// The texts of measured_change_texts.h as QString, for the Qt views.

#include <QString>

#include "measured_change_texts.h"

namespace spektralyse {

QString MeasuredChangesQuestion(const QString& file_name, const MeasuredChanges& changes);
QString MeasuredChangesRefusal(const QString& file_name, const MeasuredChanges& changes);

}  // namespace spektralyse
