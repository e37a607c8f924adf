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

#include "exercise_files.h"
#include "file_texts.h"
#include "main_window.h"
#include "measured_texts.h"
#include "step_texts.h"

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
  const auto add = [this](QString (*text)(), const QList<QKeySequence>& keys, auto slot) {
    QAction* action = AddWindowAction(new QAction(this), keys);
    texts_.Bind([action, text] { action->setText(text()); });
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  open_action_ =
      add(OpenActionText, {QKeySequence(Qt::CTRL | Qt::Key_O)}, &MainWindow::OpenChosenFile);
  save_action_ =
      add(SaveActionText, {QKeySequence(Qt::CTRL | Qt::Key_S)}, &MainWindow::SaveToCurrentFile);
  save_as_action_ = add(SaveAsActionText, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                        &MainWindow::SaveAsChosenFile);
  show_task_action_ =
      add(ShowTaskActionText, {QKeySequence(Qt::Key_F4)}, &MainWindow::ShowTaskClicked);
  edit_task_action_ = add(EditTaskActionText, {}, &MainWindow::EditTaskClicked);
  setAcceptDrops(true);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The menu takes the mouse: a drag under way ends here.
  EndDrag();
  QMenu menu(this);
  menu.addActions({open_action_, save_action_, save_as_action_});
  menu.addSeparator();
  menu.addActions({show_task_action_, edit_task_action_});
  menu.addSeparator();
  menu.addActions({undo_action_, redo_action_, edit_action_});
  menu.addSeparator();
  menu.addAction(workshop_action_);
  menu.addSeparator();
  menu.addMenu(LanguageMenu(menu));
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

bool MainWindow::SettleUnsavedPoints(const QString& question) {
  return form_.SettleUnsavedPoints(question.toStdString(), SaveAsked());
}

FormBehaviour::Save MainWindow::SaveAsked() {
  return [this] { return SaveToCurrentFile(); };
}

void MainWindow::OpenFileAsked(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (!SettleUnsavedPoints(ReplaceUnsavedPointsQuestion(name))) return;
  // Measured points that open only changed: one question names every
  // change before anything changes.
  const FileToOpen file = ReadFileToOpen(path);
  if (file.NeedsChanges() &&
      dialogs_.Show(DialogType::kConfirmation,
                    MeasuredChangesQuestion(name, file.changes).toStdString(),
                    DialogButtons::kYesNo) != DialogAnswer::kYes) {
    return;
  }
  const OpenedFile opened =
      history_.Record(OpenStepText, [&] { return OpenReadFile(session_, file); });
  if (!opened.opened) {
    dialogs_.Show(DialogType::kError, opened.message.toStdString(), DialogButtons::kOk);
    return;
  }
  if (!session_.State().task.empty()) ShowTaskClicked();
}

void MainWindow::ShowTaskClicked() {
  const SessionState& state = session_.State();
  dialogs_.ShowTask({state.title, state.task});
}

void MainWindow::EditTaskClicked() {
  const SessionState& state = session_.State();
  const std::optional<ExerciseTexts> texts = dialogs_.EditTask({state.title, state.task});
  if (!texts) return;
  history_.Record(TaskStepText,
                  [&] { return session_.SetExerciseTexts(texts->title, texts->task); });
}

void MainWindow::ShowTexts() {
  show_task_action_->setEnabled(!session_.State().task.empty());
  ShowCaption();
}

bool MainWindow::SaveToCurrentFile() {
  // Measured points are saved as an exercise of their own, never over the
  // file they came from.
  const FileOrigin& file = session_.State().file;
  if (file.path.empty() || !file.exercise) return SaveAsChosenFile();
  return SaveTo(QString::fromStdString(file.path));
}

bool MainWindow::SaveAsChosenFile() {
  const FileOrigin& file = session_.State().file;
  QString suggested = QString::fromStdString(file.path);
  if (!suggested.isEmpty() && !file.exercise) {
    const QFileInfo info(suggested);
    suggested = info.dir().filePath(info.completeBaseName() + QStringLiteral(".spk"));
  }
  const QString path = file_dialogs_.SaveFileName(suggested);
  return !path.isEmpty() && SaveTo(path);
}

bool MainWindow::SaveTo(const QString& path) {
  const QString failure = SaveExerciseFile(session_, path);
  if (failure.isEmpty()) return true;
  dialogs_.Show(DialogType::kError, failure.toStdString(), DialogButtons::kOk);
  return false;
}

void MainWindow::ShowCaption() {
  // Without a file the caption stays as the program has always had it.
  setWindowTitle(QString::fromStdString(FormCaption(session_.State())));
}

}  // namespace spektralyse
