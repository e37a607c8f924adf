// The checks of a typed time, voltage or point count when its edit is left.

#include <QComboBox>
#include <QScopedValueRollback>
#include <optional>
#include <string>

#include "entry_edit.h"
#include "entry_messages.h"
#include "main_window.h"
#include "number_text.h"

namespace spektralyse {
namespace {

// Message A or B for a text that did not convert; nothing when it did.
std::optional<std::string> ConversionMessage(EntryStatus status, const std::string& text) {
  switch (status) {
    case EntryStatus::kConversionFailed:
      return ConversionFailedMessage(text);
    case EntryStatus::kInvalidCharacter:
      return InvalidCharacterMessage(text);
    case EntryStatus::kOk:
      break;
  }
  return std::nullopt;
}

}  // namespace

template <typename Check>
void Form1::RunExitCheck(EntryEdit* edit, Check check) {
  // A check moves the focus itself (a message box takes it, the refused
  // edit gets it back); the edit that briefly holds it must not start a
  // check of its own on the way.
  if (exit_check_running_) return;
  const QScopedValueRollback running(exit_check_running_, true);
  (this->*check)(edit);
}

void Form1::Ext_Exit(EntryEdit* edit) { RunExitCheck(edit, &Form1::CheckValueEntry); }

void Form1::Int_exit(EntryEdit* edit) { RunExitCheck(edit, &Form1::CheckCountEntry); }

void Form1::CheckValueEntry(EntryEdit* edit) {
  const std::string text = CommaToPoint(edit->text().toStdString());
  const ExtendedEntry entry = ParseExtendedEntry(text);
  if (const auto message = ConversionMessage(entry.status, text)) {
    RefuseEntry(edit, *message);
    return;
  }
  if (entry.value < -1.0L || entry.value > 1.0L) {
    RefuseEntry(edit, OutOfRangeMessage(text, "-1.000", "+1.000"));
    return;
  }
  ClearChoices();
  edit->setText(QString::fromStdString(FormatSupportValue(entry.value)));
  StoredValueOf(edit) = entry.value;
  ClearDrawing();
  RefreshSupportPanel();
}

void Form1::CheckCountEntry(EntryEdit* edit) {
  const std::string text = edit->text().toStdString();
  const IntegerEntry entry = ParseIntegerEntry(text);
  if (const auto message = ConversionMessage(entry.status, text)) {
    RefuseEntry(edit, *message);
    return;
  }
  if (entry.value < 2 || entry.value > kMaxSupportPoints) {
    RefuseEntry(edit, OutOfRangeMessage(text, " 2", "20"));
    return;
  }
  ClearChoices();
  points_.count = entry.value;
  ClearDrawing();
  EnableSupportEdits(points_.count);
  RefreshSupportPanel();
  HideCoefficientTable();
}

void Form1::RefuseEntry(EntryEdit* edit, const std::string& message) {
  dialogs_.Show(DialogType::kError, message, DialogButtons::kOk);
  FocusAndSelect(edit);
}

void Form1::ClearChoices() {
  CBwahl_->setCurrentIndex(-1);
  CB_T_->setCurrentIndex(-1);
  // One past the last item: the combo box is left without a selection, and
  // the frequency settings stay as they are.
  CB_fmax_->setCurrentIndex(5);
}

long double& Form1::StoredValueOf(EntryEdit* edit) {
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    if (edit == Et_[k]) return points_.t[k];
    if (edit == Eu_[k]) return points_.u[k];
  }
  Q_UNREACHABLE();
}

}  // namespace spektralyse
