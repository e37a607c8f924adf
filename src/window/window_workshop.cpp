// The workshop's entry in the drawing area's menu and its shortcut.

#include <QAction>

#include "main_window.h"
#include "workshop_texts.h"
#include "workshop_window.h"

namespace spektralyse {

void MainWindow::BuildWorkshopAction() {
  workshop_action_ = new QAction(WorkshopWindowTitle(), this);
  workshop_action_->setShortcut(QKeySequence(Qt::Key_F2));
  // Everywhere in the window, also while an edit has the focus.
  workshop_action_->setShortcutContext(Qt::WindowShortcut);
  connect(workshop_action_, &QAction::triggered, this, [this] { ShowWorkshop(session_, *this); });
  addAction(workshop_action_);
}

}  // namespace spektralyse
