#pragma once

// The German names of the undo steps and the hints of shaping the pulse on
// the drawing, as UTF-8 for every view.

#include <string>

namespace spektralyse {

// The steps: a typed value, the count, a preset, the reset, a point moved,
// inserted or removed on the drawing, a file opened, the task edited.
std::string EntryStepText();
std::string CountStepText();
std::string PresetStepText();
std::string ResetStepText();
std::string MoveStepText();
std::string InsertStepText();
std::string RemoveStepText();
std::string OpenStepText();
std::string TaskStepText();

// Why a double click or Delete changed nothing: the count's limits.
std::string NoMorePointsHint();
std::string NoFewerPointsHint();

}  // namespace spektralyse
