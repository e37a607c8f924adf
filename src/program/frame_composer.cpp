#include "frame_composer.h"

#include "form_control.h"
#include "form_shown.h"
#include "language.h"
#include "menu_texts.h"
#include "view_drawing.h"
#include "workshop_control_texts.h"

namespace spektralyse {
namespace {

void AddEdit(Frame& frame, std::string name, const EditShown& edit) {
  frame.controls.push_back(
      {std::move(name), ControlKind::kEdit, edit.text, edit.enabled, true, -1});
}

void AddControls(Frame& frame, const FormShown& shown) {
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    AddEdit(frame, ObjectName({Control::kTime, k}), shown.time[k]);
    AddEdit(frame, ObjectName({Control::kVoltage, k}), shown.voltage[k]);
  }
  AddEdit(frame, "Enstuetz", shown.count);
  frame.controls.push_back({"CBwahl", ControlKind::kList, "", true, true, shown.preset});
  frame.controls.push_back({"CB_T", ControlKind::kList, "", true, true, shown.period});
  frame.controls.push_back({"CB_fmax", ControlKind::kList, "", true, true, shown.frequency_range});
  frame.controls.push_back({"RGlinear", ControlKind::kRadioGroup, "", true, true, shown.scale});
  frame.controls.push_back({"B_sw", ControlKind::kButton, "", true, shown.monochrome_button, -1});
  frame.controls.push_back({"B_koeff", ControlKind::kButton, "", true, shown.table_button, -1});
  frame.controls.push_back({"SG_koeff", ControlKind::kTable, "", true, shown.table, -1});
}

std::string ActionText(Action action, const EditHistory& history) {
  switch (action) {
    case Action::kUndo:
      return StepEntryText(MenuText("undo"), history.UndoName());
    case Action::kRedo:
      return StepEntryText(MenuText("redo"), history.RedoName());
    case Action::kWorkshop:
      return WorkshopTitle();
    case Action::kGerman:
      return LanguageOwnName(Language::kGerman);
    case Action::kEnglish:
      return LanguageOwnName(Language::kEnglish);
    default:
      return MenuText(ActionName(action));
  }
}

void AddActions(Frame& frame, const SessionState& state, const EditHistory& history) {
  for (const ActionDescription& description : Actions()) {
    ActionState action{description.action, ActionText(description.action, history)};
    switch (description.action) {
      case Action::kShowTask:
        action.enabled = !state.task.empty();
        break;
      case Action::kUndo:
        action.enabled = history.CanUndo();
        break;
      case Action::kRedo:
        action.enabled = history.CanRedo();
        break;
      case Action::kGerman:
        action.checked = CurrentLanguage() == Language::kGerman;
        break;
      case Action::kEnglish:
        action.checked = CurrentLanguage() == Language::kEnglish;
        break;
      default:
        break;
    }
    frame.actions.push_back(std::move(action));
  }
}

}  // namespace

Frame ComposeFrame(const SessionState& state, const EditHistory& history,
                   const DrawingBehaviour& drawing, const View& drawn) {
  const FormShown shown = ShowForm(state);
  Frame frame;
  AddControls(frame, shown);
  frame.table = drawn.table;
  const ColorScheme scheme = SchemeOf(state.white_background, state.color_mode);
  frame.scale_background = scheme.window_color;
  frame.scale_text = scheme.axis_color;
  frame.caption = shown.caption;
  frame.modified = history.Modified();
  frame.title = CaptionShown(shown.caption, frame.modified);
  frame.plots_shown = state.plots_shown;
  AddActions(frame, state, history);
  frame.cursor = drawing.Cursor();
  frame.mark = drawing.SelectedMark();
  frame.figures = ViewFigures(drawn);
  return frame;
}

}  // namespace spektralyse
