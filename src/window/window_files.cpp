// Exercises and measured points: the entries of the drawing area's menu and
// their shortcuts, files dropped onto the window, and the caption naming
// the file open.

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "editing_texts.h"
#include "exercise_files.h"
#include "file_texts.h"
#include "main_window.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

// The first local file of a drag, if any.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

void MainWindow::BuildFileActions() {
  const auto add = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
    QAction* action = AddWindowAction(new QAction(text, this), keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  open_action_ =
      add(OpenActionText(), {QKeySequence(Qt::CTRL | Qt::Key_O)}, &MainWindow::OpenChosenFile);
  save_action_ =
      add(SaveActionText(), {QKeySequence(Qt::CTRL | Qt::Key_S)}, &MainWindow::SaveToCurrentFile);
  save_as_action_ = add(SaveAsActionText(), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                        &MainWindow::SaveAsChosenFile);
  setAcceptDrops(true);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addActions({open_action_, save_action_, save_as_action_});
  menu.addSeparator();
  menu.addActions({undo_action_, redo_action_, edit_action_});
  menu.addSeparator();
  menu.addAction(workshop_action_);
  menu.exec(event->globalPos());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenFileAsked(path);
}

void MainWindow::OpenChosenFile() {
  const QString path = file_dialogs_.OpenFileName();
  if (!path.isEmpty()) OpenFileAsked(path);
}

void MainWindow::OpenFileAsked(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (session_.State().points_edited &&
      dialogs_.Show(DialogType::kConfirmation, ReplaceUnsavedPointsQuestion(name).toStdString(),
                    DialogButtons::kYesNo) != DialogAnswer::kYes) {
    return;
  }
  const OpenedFile opened =
      history_.Record(OpenStepText(), [&] { return OpenFile(session_, path); });
  if (!opened.opened) {
    dialogs_.Show(DialogType::kError, opened.message.toStdString(), DialogButtons::kOk);
    return;
  }
  current_file_ = path;
  ShowCaption();
  const SessionState& state = session_.State();
  if (!state.task.empty()) {
    dialogs_.Show(DialogType::kInformation,
                  TaskText(QString::fromStdString(state.title), QString::fromStdString(state.task))
                      .toStdString(),
                  DialogButtons::kOk);
  }
}

void MainWindow::SaveToCurrentFile() {
  // Measured points are saved as an exercise of their own, never over the
  // file they came from.
  if (current_file_.isEmpty() || !IsExerciseFile(current_file_)) {
    SaveAsChosenFile();
    return;
  }
  SaveTo(current_file_);
}

void MainWindow::SaveAsChosenFile() {
  QString suggested = current_file_;
  if (!suggested.isEmpty() && !IsExerciseFile(suggested)) {
    const QFileInfo info(suggested);
    suggested = info.dir().filePath(info.completeBaseName() + QStringLiteral(".spk"));
  }
  const QString path = file_dialogs_.SaveFileName(suggested);
  if (!path.isEmpty()) SaveTo(path);
}

void MainWindow::SaveTo(const QString& path) {
  const QString failure = SaveExerciseFile(session_, path);
  if (!failure.isEmpty()) {
    dialogs_.Show(DialogType::kError, failure.toStdString(), DialogButtons::kOk);
    return;
  }
  current_file_ = path;
  ShowCaption();
}

void MainWindow::ShowCaption() {
  // Without a file the caption stays as the program has always had it.
  setWindowTitle(current_file_.isEmpty()
                     ? WindowCaption()
                     : CaptionWithFile(WindowCaption(), QFileInfo(current_file_).fileName()));
}

}  // namespace spektralyse
