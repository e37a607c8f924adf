// The task's own dialogs: shown as wrapped, scrolling text with its title
// above it, and edited in a line for the title and a text box for the task.
// A long task never pushes the OK button off the screen.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "file_texts.h"
#include "qt_message_dialogs.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

// About sixty-five characters a line, as a printed page has.
int ReadableWidth(const QWidget& widget) { return widget.fontMetrics().averageCharWidth() * 65; }

// The tallest a dialog's text may grow before it scrolls: what leaves room
// for the title and the buttons on the screen.
int TallestText(const QWidget& widget) {
  const QScreen* screen =
      widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
  const int available = screen != nullptr ? screen->availableGeometry().height() : 600;
  return std::max(120, available * 3 / 5);
}

QDialogButtonBox* OkButton(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(OkButtonText(), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  return buttons;
}

}  // namespace

void QtMessageDialogs::ShowTask(const ExerciseTexts& texts) {
  QPointer<QWidget> focus = QApplication::focusWidget();
  QDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("Aufgabe"));
  dialog.setWindowTitle(QString::fromStdString(TaskDialogTitle()));
  auto* layout = new QVBoxLayout(&dialog);
  if (!texts.title.empty()) {
    auto* title = new QLabel(QString::fromStdString(texts.title), &dialog);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
  }
  auto* task = new QTextBrowser(&dialog);
  task->setObjectName(QStringLiteral("Aufgabe_Text"));
  task->setPlainText(QString::fromStdString(texts.task));
  task->setLineWrapMode(QTextEdit::WidgetWidth);
  const int width = ReadableWidth(dialog);
  // Measured on a copy: the browser lays its own document out again at the
  // width it has before the dialog is shown.
  const std::unique_ptr<QTextDocument> measured(task->document()->clone());
  measured->setTextWidth(width);
  const int text_height = static_cast<int>(measured->size().height()) + 2 * task->frameWidth() + 8;
  task->setFixedWidth(width + 2 * task->frameWidth() +
                      task->verticalScrollBar()->sizeHint().width());
  task->setFixedHeight(std::min(text_height, TallestText(dialog)));
  layout->addWidget(task);
  layout->addWidget(OkButton(dialog));
  dialog.exec();
  if (focus && QApplication::focusWidget() == nullptr) focus->setFocus(Qt::OtherFocusReason);
}

std::optional<ExerciseTexts> QtMessageDialogs::EditTask(const ExerciseTexts& texts) {
  QPointer<QWidget> focus = QApplication::focusWidget();
  QDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("Aufgabe_bearbeiten"));
  dialog.setWindowTitle(QString::fromStdString(EditTaskDialogTitle()));
  auto* form = new QFormLayout;
  auto* title = new QLineEdit(QString::fromStdString(texts.title), &dialog);
  title->setObjectName(QStringLiteral("Aufgabe_Titel"));
  auto* task = new QPlainTextEdit(QString::fromStdString(texts.task), &dialog);
  task->setObjectName(QStringLiteral("Aufgabe_Aufgabe"));
  task->setMinimumWidth(ReadableWidth(dialog));
  task->setMinimumHeight(dialog.fontMetrics().lineSpacing() * 10);
  // Tab leaves the task for the buttons, as in every other field.
  task->setTabChangesFocus(true);
  form->addRow(QString::fromStdString(TaskTitleLabel()), title);
  form->addRow(QString::fromStdString(TaskTextLabel()), task);
  auto* buttons = OkButton(dialog);
  buttons->addButton(CancelButtonText(), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (focus && QApplication::focusWidget() == nullptr) focus->setFocus(Qt::OtherFocusReason);
  if (!accepted) return std::nullopt;
  // The title is one line, whatever was pasted into it.
  QString one_line = title->text();
  one_line.replace(QLatin1Char('\n'), QLatin1Char(' '))
      .replace(QLatin1Char('\r'), QLatin1Char(' '));
  return ExerciseTexts{one_line.trimmed().toStdString(), task->toPlainText().toStdString()};
}

}  // namespace spektralyse
