// The checks of a typed time, voltage or point count when its edit is left.

#include "entry_edit.h"
#include "main_window.h"

namespace spektralyse {

void MainWindow::EditLeft(EntryEdit* edit, ControlId id) {
  // Showing the session is no user's leaving of an edit: an edit disabled
  // under the focus (fewer points opened, a count undone) runs no check.
  if (showing_session_) return;
  form_.EditLeft(id, edit->text().toStdString());
}

}  // namespace spektralyse
