// The choices and texts a question asks for (which column of a measured
// file, which part of a long record): the toolkit's input dialog, captioned
// as a question, its text with real line breaks.

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QStringList>

#include "qt_message_dialogs.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The focus where it was, which some platforms leave nowhere after a
// modal dialog.
class FocusKept {
 public:
  FocusKept() : focus_(QApplication::focusWidget()) {}
  ~FocusKept() {
    if (focus_ && QApplication::focusWidget() == nullptr) {
      focus_->activateWindow();
      focus_->setFocus(Qt::OtherFocusReason);
    }
  }
  FocusKept(const FocusKept&) = delete;
  FocusKept& operator=(const FocusKept&) = delete;

 private:
  QPointer<QWidget> focus_;
};

}  // namespace

std::optional<int> QtMessageDialogs::Choose(const std::string& question,
                                            const std::vector<std::string>& choices) {
  const FocusKept focus;
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(DialogCaption(DialogType::kConfirmation));
  dialog.setLabelText(Shown(question));
  QStringList items;
  for (const std::string& choice : choices) items.append(QString::fromStdString(choice));
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  dialog.setTextValue(items.value(0));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int chosen = static_cast<int>(items.indexOf(dialog.textValue()));
  return chosen >= 0 ? std::optional<int>(chosen) : std::nullopt;
}

std::optional<std::string> QtMessageDialogs::AskText(const std::string& question,
                                                     const std::string& suggested) {
  const FocusKept focus;
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(DialogCaption(DialogType::kConfirmation));
  dialog.setLabelText(Shown(question));
  dialog.setTextValue(QString::fromStdString(suggested));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

}  // namespace spektralyse
