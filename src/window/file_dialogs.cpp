#include "file_dialogs.h"

#include <QFileDialog>

#include "file_texts.h"

namespace spektralyse {

QString QtFileDialogs::OpenFileName() {
  return QFileDialog::getOpenFileName(parent_, OpenDialogTitle(), QString(), OpenDialogFilters());
}

QString QtFileDialogs::SaveFileName(const QString& suggested) {
  QFileDialog dialog(parent_, SaveDialogTitle(), suggested, SaveDialogFilters());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without the extension gets it, so the file opens as an
  // exercise again; replacing an existing file is confirmed in the dialog.
  dialog.setDefaultSuffix(QStringLiteral("spk"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace spektralyse
