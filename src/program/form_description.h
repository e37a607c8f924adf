#pragma once

// The form's controls as data, described once for every face: each
// control's object name, kind, parent, rectangle (in the form's logical
// pixels), font size and place in the Tab order, and where its texts come
// from. The desktop window builds its widgets from this, the page its
// elements; neither keeps a number of the layout of its own.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accessibility_texts.h"

namespace spektralyse {

enum class ControlKind {
  kPanel,  // a frame that holds other controls ("PStuetz")
  kLabel,  // a text sized to itself at its top-left corner
  kEdit,   // a line of typed text
  kButton,
  kList,        // a drop-down list
  kRadioGroup,  // a row of radio buttons
  kTable,       // the coefficient table
};

struct ControlRect {
  int left = 0;
  int top = 0;
  int width = 0;  // a label's width and height are those of its text
  int height = 0;
};

struct ControlDescription {
  std::string name;
  ControlKind kind = ControlKind::kLabel;
  std::string parent;  // empty: the form itself
  ControlRect rect;
  int font_pixels = 11;
  int tab = 0;  // 1, 2, ...: the place in the Tab order; 0: takes no Tab
};

// The form's own size, which the drawing fills, and its font.
inline constexpr int kFormWidth = 1018;
inline constexpr int kFormHeight = 714;
// How far from a point's centre a finger grabs it, in the pixels a face
// shows (CSS pixels): about the half of a fingertip.
inline constexpr int kFingerReach = 24;
inline constexpr int kFormFontPixels = 11;

// The coefficient table's grid: a column of n and four of C_n, under a
// header row; every row is as high, the data columns are as wide.
struct TableGrid {
  int rows = 0;
  int columns = 0;
  int first_column_width = 0;
  int column_width = 0;
  int row_height = 0;
};

// Every control, each parent before its children, in the order they are built.
const std::vector<ControlDescription>& FormControls();
// The control of that name; nullptr for a name of no control.
const ControlDescription* FormControlNamed(std::string_view name);
// The object names in the Tab order.
std::vector<std::string> TabOrder();
TableGrid CoefficientTableGrid();

// The text a label or button shows, in the language spoken; empty for a
// control without one.
std::string ControlCaption(std::string_view name);
// The items of a list or radio group, in the language spoken.
std::vector<std::string> ControlItems(std::string_view name);
// What a screen reader says of each control that has a text of its own,
// by object name ("RGlinear0" and "RGlinear1" for the scale's items,
// "drawing" for the page's canvas; the window is the drawing itself, and
// its name says what is announced).
std::vector<std::pair<std::string, SpokenText>> FormSpokenTexts();
// The table's header row and the labels of its rows.
std::vector<std::string> TableHeaderTexts();
std::vector<std::string> TableRowLabels();

}  // namespace spektralyse
