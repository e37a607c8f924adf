// The input panel: showing the support points, enabling the edits in use,
// the reset of all points and the keyboard and mouse moves of the focus.

#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "entry_edit.h"
#include "main_window.h"
#include "number_text.h"

namespace spektralyse {

void Form1::RefreshSupportPanel() {
  Enstuetz_->setText(QString::fromStdString(FormatCount(points_.count)));
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    Et_[k]->setText(QString::fromStdString(FormatSupportValue(points_.t[k])));
  }
  DeriveComputationTimes(points_);
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    Eu_[k]->setText(QString::fromStdString(FormatSupportValue(points_.u[k])));
  }
}

void Form1::EnableSupportEdits(int n) {
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    Et_[k]->setEnabled(true);
    Eu_[k]->setEnabled(true);
  }
  // The times beyond n stay: a larger count later shows them again.
  for (int i = std::max(n + 1, 1); i <= kMaxSupportPoints; ++i) {
    points_.u[i] = 0.0L;
    points_.t_calc[i] = 0.0L;
  }
  for (int k = kMaxSupportPoints; k >= 2; --k) {
    if (k > n) {
      Eu_[k]->setEnabled(false);
      Et_[k]->setEnabled(false);
    }
  }
}

void Form1::ClearSupportPoints() {
  for (int i = 1; i <= kMaxSupportPoints; ++i) {
    points_.t[i] = 0.0L;
    points_.t_calc[i] = 0.0L;
    points_.u[i] = 0.0L;
  }
  points_.count = 0;
  RefreshSupportPanel();
}

void Form1::BstuetzresetClick() {
  const DialogAnswer answer = dialogs_.Show(
      DialogType::kConfirmation,
      "Sie möchten alle Stützwerte rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
      "gelöscht!\r",
      DialogButtons::kYesNo);
  if (answer != DialogAnswer::kYes) return;
  ClearSupportPoints();
  RefreshSupportPanel();
  HideCoefficientTable();
  ClearDrawing();
  CBwahl_->setCurrentIndex(-1);
  FocusAndSelect(Et_[1]);
}

void Form1::Click_focus(EntryEdit* edit) {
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

void Form1::Ext_Key() { focusNextChild(); }

void Form1::Int_key() { Ext_Key(); }

void Form1::FocusAndSelect(EntryEdit* edit) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace spektralyse
