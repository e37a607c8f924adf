// The input panel: showing the support points, enabling the edits in use,
// and the keyboard and mouse moves of the focus.

#include "entry_edit.h"
#include "main_window.h"

namespace spektralyse {
namespace {

void ShowText(EntryEdit* edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Rewriting an unchanged text would only move the caret.
  if (edit->text() != shown) edit->setText(shown);
}

}  // namespace

void MainWindow::ShowPoints(const FormShown& shown) {
  ShowText(Enstuetz_, shown.count.text);
  // All twenty, whatever the count: the times beyond it are kept, and a
  // larger count later shows them again.
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    for (const ControlId id : {ControlId{Control::kTime, k}, ControlId{Control::kVoltage, k}}) {
      const EditShown& edit = shown.Edit(id);
      EntryEdit* widget = id.control == Control::kTime ? Et_[k] : Eu_[k];
      ShowText(widget, edit.text);
      widget->setEnabled(edit.enabled);
    }
  }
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
  auto* widget = findChild<QWidget*>(QString::fromStdString(ObjectName(control)));
  if (widget == nullptr) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<EntryEdit*>(widget)) edit->selectAll();
}

}  // namespace spektralyse
