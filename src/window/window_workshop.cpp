// The workshop's entry in the drawing area's menu and its shortcut.

#include <QAction>

#include "main_window.h"
#include "workshop_texts.h"
#include "workshop_window.h"

namespace spektralyse {

void MainWindow::BuildWorkshopAction() {
  workshop_action_ = AddWindowAction(new QAction(this), {QKeySequence(Qt::Key_F2)});
  texts_.Bind([this] { workshop_action_->setText(WorkshopWindowTitle()); });
  connect(workshop_action_, &QAction::triggered, this, [this] {
    if (form_.EndEdit()) ShowWorkshop(session_, *this);
  });
}

}  // namespace spektralyse
