#pragma once

// What the form shows of the session's state: the texts of the edits and
// which of them take input, the lists' chosen items, the scale, which of
// the buttons and the table show, and the caption. The window and the web
// page both set their controls from it; it is computed from the state
// alone, so a view shows the same after every change however it came.
// The table's cells are the view's (View::table).

#include <array>
#include <string>

#include "form_control.h"
#include "session_state.h"

namespace spektralyse {

struct EditShown {
  std::string text;
  bool enabled = true;
  bool operator==(const EditShown&) const = default;
};

struct FormShown {
  // Points 1 ... 20 (index 0 unused): all twenty, whatever the count, as
  // "+0.5000"; the edits beyond the points in use are disabled.
  std::array<EditShown, kMaxSupportPoints + 1> time;
  std::array<EditShown, kMaxSupportPoints + 1> voltage;
  EditShown count;
  // The lists' chosen items; -1 where none is shown as chosen.
  int preset = -1;
  int period = -1;
  int frequency_range = -1;
  int scale = 0;  // 0 linear, 1 logarithmic
  // "B_sw" (on the white background only), "B_koeff" and the table.
  bool monochrome_button = true;
  bool table_button = false;
  bool table = false;
  // The window's caption, with the file and the exercise's title, and
  // "[*]" where the marker of unsaved changes goes (see CaptionShown).
  std::string caption;

  // The edit Et<k>, Eu<k> or Enstuetz.
  const EditShown& Edit(ControlId edit) const;
  bool operator==(const FormShown&) const = default;
};

FormShown ShowForm(const SessionState& state);
// Its caption alone.
std::string FormCaption(const SessionState& state);
// The caption as a title bar shows it: "[*]" as "*" where the state is
// modified, and left out where it is not, as the toolkit does.
std::string CaptionShown(const std::string& caption, bool modified);

}  // namespace spektralyse
