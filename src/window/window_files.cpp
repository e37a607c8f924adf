// Exercises and measured points: the entries of the drawing area's menu and
// their shortcuts, files dropped onto the window, and the caption naming
// the file open.

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "atomic_file.h"
#include "exercise_files.h"
#include "file_texts.h"
#include "main_window.h"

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
  const auto add = [this](QString (*text)(), const QList<QKeySequence>& keys, auto triggered) {
    QAction* action = AddWindowAction(new QAction(this), keys);
    texts_.Bind([action, text] { action->setText(text()); });
    connect(action, &QAction::triggered, this, triggered);
    return action;
  };
  open_action_ = add(OpenActionText, {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] {
    OpenChosenFile();
  });
  save_action_ = add(SaveActionText, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] {
    files_.Save();
  });
  save_as_action_ = add(SaveAsActionText, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                        [this] { files_.SaveAs(); });
  show_task_action_ = add(ShowTaskActionText, {QKeySequence(Qt::Key_F4)}, [this] {
    files_.ShowTask();
  });
  edit_task_action_ = add(EditTaskActionText, {}, [this] { files_.EditTask(); });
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

void MainWindow::OpenFileAsked(const QString& path) {
  files_.OpenFile(path.toStdString(), [&path] { return ReadFileForOpening(path); });
}

void MainWindow::ShowTexts() {
  show_task_action_->setEnabled(!session_.State().task.empty());
  ShowCaption();
}

std::string MainWindow::ChooseSaveName(const std::string& suggested) {
  return file_dialogs_.SaveFileName(QString::fromStdString(suggested)).toStdString();
}

std::string MainWindow::Write(const std::string& path, const std::string& text) {
  return WriteTextAtomically(path, text);
}

void MainWindow::ShowCaption() {
  // Without a file the caption stays as the program has always had it.
  setWindowTitle(QString::fromStdString(FormCaption(session_.State())));
}

}  // namespace spektralyse
