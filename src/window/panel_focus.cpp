// The input panel's edits: a typed value checked when its edit is left,
// the keyboard and mouse moves of the focus, and the focus where the
// program puts it.

#include "entry_edit.h"
#include "main_window.h"

namespace spektralyse {

void MainWindow::EditLeft(EntryEdit* edit) {
  // Showing a frame is no user's leaving of an edit: an edit disabled under
  // the focus (fewer points opened, a count undone) runs no check.
  if (showing_frame_) return;
  program_.EditLeft(edit->objectName().toStdString(), edit->text().toStdString());
}

void MainWindow::EditClicked(EntryEdit* edit) {
  // A press whose focus a refused entry took back is no click into this edit.
  if (focusWidget() != edit) return;
  // Out to the next control and back: the clicked edit's exit check runs,
  // and the next one's too if it is an edit (on the text the first check's
  // panel refresh wrote). A refused entry keeps the focus in the edit.
  focusNextChild();
  if (focusWidget() == edit) return;
  edit->setFocus(Qt::BacktabFocusReason);
  edit->selectAll();
}

void MainWindow::EnterPressed() { focusNextChild(); }

std::optional<EditWithFocus> MainWindow::FocusedEdit() const {
  const auto* edit = qobject_cast<const EntryEdit*>(focusWidget());
  if (edit == nullptr) return std::nullopt;
  const std::optional<ControlId> id = ControlNamed(edit->objectName().toStdString());
  if (!id) return std::nullopt;
  return EditWithFocus{*id, edit->text().toStdString()};
}

void MainWindow::FocusAndSelect(ControlId control) {
  QWidget* widget = ControlWidget(ObjectName(control));
  if (widget == nullptr) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<EntryEdit*>(widget)) edit->selectAll();
}

}  // namespace spektralyse
