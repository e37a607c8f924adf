// The checks of a typed time, voltage or point count when its edit is left.

#include <QScopedValueRollback>

#include "editing_texts.h"
#include "entry_edit.h"
#include "main_window.h"
#include "message_texts.h"

namespace spektralyse {

template <typename Check>
void MainWindow::RunExitCheck(EntryEdit* edit, StepName step, Check check) {
  // A check moves the focus itself (a message box takes it, the refused
  // edit gets it back); the edit that briefly holds it must not start a
  // check of its own on the way.
  if (exit_check_running_ || showing_session_ || history_.Applying()) return;
  const QScopedValueRollback running(exit_check_running_, true);
  const std::string text = edit->text().toStdString();
  const EntryVerdict verdict = history_.Record(step, [&] { return check(text); });
  if (!verdict.accepted()) RefuseEntry(edit, verdict);
}

void MainWindow::ValueEditLeft(EntryEdit* edit) {
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    if (edit == Et_[k]) {
      RunExitCheck(edit, EntryStepText,
                   [&](const std::string& text) { return session_.SetTimeFromText(k, text); });
      return;
    }
    if (edit == Eu_[k]) {
      RunExitCheck(edit, EntryStepText,
                   [&](const std::string& text) { return session_.SetVoltageFromText(k, text); });
      return;
    }
  }
}

void MainWindow::CountEditLeft() {
  RunExitCheck(Enstuetz_, CountStepText,
               [&](const std::string& text) { return session_.SetCountFromText(text); });
}

void MainWindow::RefuseEntry(EntryEdit* edit, const EntryVerdict& verdict) {
  const QString message =
      EntryMessage(verdict.problem, verdict.kind, QString::fromStdString(verdict.text));
  dialogs_.Show(DialogType::kError, message.toStdString(), DialogButtons::kOk);
  // The typed text stays as it is, for the user to correct.
  FocusAndSelect(edit);
}

}  // namespace spektralyse
