#pragma once

// The German texts of measured points that open only changed, as UTF-8 for
// every view: the one question asked before anything changes, and the
// renderer's refusal without --fit. Both list every change proposed, with
// its offset or factor, in the order it is applied. Line breaks are '\r'.

#include <string>

#include "measured_changes.h"

namespace spektralyse {

std::string MeasuredChangesQuestion(const std::string& file_name, const MeasuredChanges& changes);
std::string MeasuredChangesRefusal(const std::string& file_name, const MeasuredChanges& changes);

}  // namespace spektralyse
