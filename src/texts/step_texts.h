#pragma once

// The German names of the undo steps, and the hints and announcements of
// shaping the pulse on the drawing, as UTF-8 for every view.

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

// The point chosen on the drawing, for screen readers:
// "Stützstelle 3: t = -0.5000 s, u = +1.0000 V".
std::string PointAnnouncement(int k, long double t, long double u);

}  // namespace spektralyse
