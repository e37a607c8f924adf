#include "wheel_needs_focus.h"

#include <QComboBox>
#include <QEvent>

namespace spektralyse {
namespace {

class WheelFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
      event->ignore();
      return true;
    }
    return false;
  }
};

}  // namespace

void ChangeOnWheelOnlyWithFocus(QComboBox& list) {
  list.setFocusPolicy(Qt::StrongFocus);
  list.installEventFilter(new WheelFilter(&list));
}

}  // namespace spektralyse
