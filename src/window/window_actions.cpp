// The actions of the drawing area's menu and their keys, built from their
// description; files chosen, dropped and written; and what the program asks
// of the window after a command: a file to choose, the workshop, the
// language's texts, a screen image, the end.

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "application.h"
#include "atomic_file.h"
#include "exercise_files.h"
#include "language_setting.h"
#include "main_window.h"
#include "workshop_window.h"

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

QList<QKeySequence> Keys(const std::vector<std::string_view>& keys) {
  QList<QKeySequence> sequences;
  for (const std::string_view key : keys) {
    sequences << QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                              QKeySequence::PortableText);
  }
  return sequences;
}

}  // namespace

void MainWindow::BuildActions() {
  auto* languages = new QActionGroup(this);
  for (const ActionDescription& description : Actions()) {
    auto* action = new QAction(this);
    action->setShortcuts(Keys(description.keys));
    // Everywhere in the window, also while an edit has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    if (description.group == ActionGroup::kLanguage) {
      action->setCheckable(true);
      languages->addAction(action);
    }
    addAction(action);
    const Action id = description.action;
    connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
    actions_.emplace(id, action);
  }
  setAcceptDrops(true);
}

void MainWindow::ShowActions(const Frame& frame) {
  for (const ActionState& state : frame.actions) {
    QAction* action = actions_.at(state.action);
    action->setText(QString::fromStdString(state.text));
    action->setEnabled(state.enabled);
    if (action->isCheckable()) action->setChecked(state.checked);
  }
}

QAction* MainWindow::LanguageAction(Language language) const {
  return actions_.at(language == Language::kEnglish ? Action::kEnglish : Action::kGerman);
}

void MainWindow::Trigger(Action action) {
  Do(program_.Trigger(action));
  // A language refused (a typed value refused first) shows checked as it was.
  ShowFrameNow();
}

void MainWindow::Do(FaceRequest request) {
  switch (request) {
    case FaceRequest::kNone:
      break;
    case FaceRequest::kSaveScreenImage:
      WriteScreenImage();
      break;
    case FaceRequest::kQuit:
      quit_settled_ = true;
      close();
      break;
    case FaceRequest::kChooseFileToOpen:
      OpenChosenFile();
      break;
    case FaceRequest::kShowWorkshop:
      ShowWorkshop(program_, *this);
      break;
    case FaceRequest::kLanguageChanged:
      // Qt's own texts and every window's; what is spoken (German where the
      // English catalogue could not load) is remembered for the next start.
      SpeakLanguage(CurrentLanguage());
      RememberLanguage(CurrentLanguage());
      break;
  }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The menu takes the mouse: a drag under way ends here.
  program_.DrawingLeft();
  QMenu menu(this);
  QMenu* languages = nullptr;
  std::optional<ActionGroup> group;
  for (const ActionDescription& description : Actions()) {
    if (group && description.group != *group) menu.addSeparator();
    group = description.group;
    if (description.group == ActionGroup::kLanguage) {
      if (languages == nullptr) {
        languages = menu.addMenu(QString::fromStdString(LanguageMenuTitle()));
      }
      languages->addAction(actions_.at(description.action));
    } else {
      menu.addAction(actions_.at(description.action));
    }
  }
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
  program_.OpenFile(path.toStdString(), [&path] { return ReadFileForOpening(path); });
}

std::string MainWindow::ChooseSaveName(const std::string& suggested) {
  return file_dialogs_.SaveFileName(QString::fromStdString(suggested)).toStdString();
}

std::string MainWindow::Write(const std::string& path, const std::string& text) {
  return WriteTextAtomically(path, text);
}

}  // namespace spektralyse
