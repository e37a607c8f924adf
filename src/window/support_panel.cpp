// The input panel: showing the support points, enabling the edits in use,
// the reset of all points and the keyboard and mouse moves of the focus.

#include <QPushButton>

#include "editing_texts.h"
#include "entry_edit.h"
#include "main_window.h"
#include "number_text.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

void ShowText(EntryEdit* edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Rewriting an unchanged text would only move the caret.
  if (edit->text() != shown) edit->setText(shown);
}

}  // namespace

void MainWindow::ShowPoints() {
  const SessionState& state = session_.State();
  const SupportPoints& points = state.points;
  ShowText(Enstuetz_, FormatCount(points.count));
  // All twenty, whatever the count: the times beyond it are kept, and a
  // larger count later shows them again.
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    ShowText(Et_[k], FormatSupportValue(points.t[k]));
    ShowText(Eu_[k], FormatSupportValue(points.u[k]));
    // Point 1 always takes input.
    const bool enabled = k == 1 || k <= state.enabled_points;
    Et_[k]->setEnabled(enabled);
    Eu_[k]->setEnabled(enabled);
  }
}

void MainWindow::ResetClicked() {
  const DialogAnswer answer = dialogs_.Show(DialogType::kConfirmation,
                                            ResetQuestion().toStdString(), DialogButtons::kYesNo);
  if (answer != DialogAnswer::kYes) return;
  history_.Record(ResetStepText, [this] { session_.ResetPoints(); });
  FocusAndSelect(Et_[1]);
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

void MainWindow::FocusAndSelect(EntryEdit* edit) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace spektralyse
