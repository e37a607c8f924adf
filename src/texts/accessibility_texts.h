#pragma once

// What a screen reader announces for the form's controls (in the window
// and on the web page): a German name and a description of what each one
// does, as UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

struct SpokenText {
  std::string name;
  std::string description;
};

// The object names of the controls that have a spoken text of their own.
std::vector<std::string> SpokenControlNames();
// The spoken text of one of them.
SpokenText SpokenTextOf(std::string_view object_name);
// The time and voltage edits of point k, named as the labels beside them
// read ("t 3", "u 3").
SpokenText SpokenTimeEdit(int k);
SpokenText SpokenVoltageEdit(int k);
// The items of the scale, 0 linear and 1 logarithmic.
SpokenText SpokenScaleItem(int item);
// The drawing of U ( t ) and its spectra, which takes the pointer and the
// keys that shape the pulse.
SpokenText SpokenDrawing();

}  // namespace spektralyse
