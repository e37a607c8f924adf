#pragma once

// What the faces show after every command, composed by the program from
// the session's state, the history, the drawing's behaviour and the view
// computed last: every control's text and state, the table's cells, the
// caption, the actions' texts and states, the pointer's shape and the
// chosen point's mark, and what is to be drawn again. A face sets its
// controls from this and decides nothing of it.

#include <optional>
#include <string>
#include <vector>

#include "actions.h"
#include "color_scheme.h"
#include "drawing_behaviour.h"
#include "form_description.h"
#include "view.h"
#include "workshop_controller.h"

namespace spektralyse {

// The state of a control that follows the session.
struct ControlState {
  std::string name;
  ControlKind kind = ControlKind::kEdit;
  std::string text;  // an edit's text
  bool enabled = true;
  bool visible = true;
  int selected = -1;  // a list's or radio group's chosen item; -1: none
  bool operator==(const ControlState&) const = default;
};

struct ActionState {
  Action action = Action::kOpen;
  std::string text;
  bool enabled = true;
  bool checked = false;  // the language spoken
  bool operator==(const ActionState&) const = default;
};

// What a face is to draw again, besides setting its controls.
enum FrameRefresh : unsigned {
  // The points changed: every edit shows its value again, also one typed
  // into and not yet left. (The other controls show what the frame says.)
  kShowPoints = 1u << 0,
  kRedrawView = 1u << 1,       // the drawing (ComputeView has run)
  kRedrawWorkshop = 1u << 2,   // the workshop's page
  kLanguageChanged = 1u << 3,  // every text of the face anew
};

struct Frame {
  // The edits, lists, the scale, the two small buttons and the table.
  std::vector<ControlState> controls;
  // The table's data cells, row by row (kept while the table is hidden).
  TableTexts table;
  // The scale's radio group stands on the drawing and takes its colours.
  Color scale_background = 0;
  Color scale_text = 0;
  // The caption with "[*]" where the marker of unsaved changes goes, whether
  // it shows, and the caption as a title bar shows it.
  std::string caption;
  bool modified = false;
  std::string title;
  bool plots_shown = true;
  std::vector<ActionState> actions;
  PointerCursor cursor = PointerCursor::kNone;
  std::optional<CanvasPoint> mark;
  // The figures the drawing writes, as it writes them (ViewFigures), for a
  // face to offer a screen reader.
  std::vector<std::string> figures;
  WorkshopFrame workshop;
  unsigned refresh = 0;

  const ControlState* Control(std::string_view name) const;
  const ActionState& ActionOf(Action action) const;
};

}  // namespace spektralyse
