#include "entry_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace spektralyse {

EntryEdit::EntryEdit(QWidget* parent) : QLineEdit(parent) {
  // Any text may be typed, of any length; the check comes when the edit is left.
  setMaxLength(std::numeric_limits<int>::max());
}

void EntryEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

void EntryEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit EnterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool EntryEdit::event(QEvent* event) {
  // An edit takes Ctrl+Z and Ctrl+Y for its own text. Where it has nothing
  // of its own to undo or redo it leaves them to the window, whose undo
  // reaches the whole pulse; the focus is almost always in some edit.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    if ((undo && !isUndoAvailable()) || (redo && !isRedoAvailable())) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void EntryEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  emit Exited();
}

}  // namespace spektralyse
