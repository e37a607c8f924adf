#include "qt_message_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "window_texts.h"

namespace spektralyse {
namespace {

QMessageBox::Icon IconOf(DialogType type) {
  switch (type) {
    case DialogType::kError:
      return QMessageBox::Critical;
    case DialogType::kWarning:
      return QMessageBox::Warning;
    case DialogType::kInformation:
      return QMessageBox::Information;
    case DialogType::kConfirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// QMessageBox wraps any line wider than about 500 pixels, when it is shown
// and again whenever its layout is redone (which the box itself sets off
// after showing). The theory text's formulas line up their fraction bars
// only while every line stands unbroken, so after each of these the text
// gets its own line breaks back.
class UnwrappedMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) Unwrap();
    return handled;
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    Unwrap();
  }

 private:
  void Unwrap() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || !label->wordWrap()) return;
    label->setWordWrap(false);
    layout()->activate();
    setFixedSize(layout()->totalSizeHint());
    // The unwrapping asks for a new layout itself; answered, it would only
    // wrap the text again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }
};

}  // namespace

DialogAnswer QtMessageDialogs::Show(DialogType type, const std::string& text,
                                    DialogButtons buttons) {
  return Run(nullptr, type, text, buttons);
}

DialogAnswer QtMessageDialogs::ShowAt(int x, int y, DialogType type, const std::string& text,
                                      DialogButtons buttons) {
  const QPoint position(x, y);
  return Run(&position, type, text, buttons);
}

DialogAnswer QtMessageDialogs::Run(const QPoint* position, DialogType type, const std::string& text,
                                   DialogButtons buttons) {
  // On some platforms no widget has the focus after a modal box closes; the
  // handlers expect it where it was, so it is put back.
  QPointer<QWidget> focus = QApplication::focusWidget();

  UnwrappedMessageBox box(parent_);
  box.setIcon(IconOf(type));
  box.setWindowTitle(DialogCaption(type));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  // Each button with the answer it gives; the first is the default.
  std::vector<std::pair<QPushButton*, DialogAnswer>> answers;
  const auto add = [&](const QString& text, QMessageBox::ButtonRole role, DialogAnswer answer) {
    answers.emplace_back(box.addButton(text, role), answer);
  };
  switch (buttons) {
    case DialogButtons::kOk:
      add(OkButtonText(), QMessageBox::AcceptRole, DialogAnswer::kOk);
      break;
    case DialogButtons::kYesNo:
      add(YesButtonText(), QMessageBox::YesRole, DialogAnswer::kYes);
      add(NoButtonText(), QMessageBox::NoRole, DialogAnswer::kNo);
      break;
    case DialogButtons::kSaveDiscardCancel:
      add(SaveButtonText(), QMessageBox::AcceptRole, DialogAnswer::kSave);
      add(DiscardButtonText(), QMessageBox::DestructiveRole, DialogAnswer::kDiscard);
      add(CancelButtonText(), QMessageBox::RejectRole, DialogAnswer::kCancel);
      break;
  }
  box.setDefaultButton(answers.front().first);
  if (position != nullptr) box.move(*position);
  box.exec();

  if (focus && QApplication::focusWidget() == nullptr) {
    focus->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
  }
  const QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, answer] : answers) {
    if (clicked == button) return answer;
  }
  return DialogAnswer::kClosed;
}

}  // namespace spektralyse
