// Shaping the pulse on the drawing: the pointer's and the keys' events
// handed to the program, and the drawing's ports: its focus, hints,
// announcements for screen readers, the chosen point's mark and the cursor.

#include <QAccessible>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>

#include "main_window.h"

namespace spektralyse {
namespace {

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)};
}

std::optional<DrawingKey> DrawingKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return DrawingKey::kLeft;
    case Qt::Key_Right:
      return DrawingKey::kRight;
    case Qt::Key_Up:
      return DrawingKey::kUp;
    case Qt::Key_Down:
      return DrawingKey::kDown;
    case Qt::Key_PageUp:
      return DrawingKey::kPageUp;
    case Qt::Key_PageDown:
      return DrawingKey::kPageDown;
    case Qt::Key_Delete:
      return DrawingKey::kDelete;
    case Qt::Key_Escape:
      return DrawingKey::kEscape;
    default:
      return std::nullopt;
  }
}

}  // namespace

void MainWindow::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (event->button() != Qt::LeftButton || !program_.PointerPressed(at.x(), at.y())) {
    QWidget::mousePressEvent(event);
  }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  program_.PointerMoved(at.x(), at.y(), event->buttons().testFlag(Qt::LeftButton),
                        ModifiersOf(event->modifiers()));
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !program_.PointerReleased()) {
    QWidget::mouseReleaseEvent(event);
  }
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position();
  program_.DoubleClicked(at.x(), at.y(), ModifiersOf(event->modifiers()));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<DrawingKey> key = DrawingKeyOf(event->key());
  if (!key || !program_.KeyPressed(*key, ModifiersOf(event->modifiers()))) {
    QWidget::keyPressEvent(event);
  }
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  // The chosen point's marker shows while the keys move it.
  update();
  QWidget::focusInEvent(event);
}

void MainWindow::focusOutEvent(QFocusEvent* event) {
  // The keyboard went elsewhere (another window, a menu, an edit): the
  // drag stops where it is.
  program_.DrawingLeft();
  update();
  QWidget::focusOutEvent(event);
}

void MainWindow::ShowCursor(PointerCursor cursor) {
  switch (cursor) {
    case PointerCursor::kNone:
      unsetCursor();
      break;
    case PointerCursor::kOpenHand:
      setCursor(Qt::OpenHandCursor);
      break;
    case PointerCursor::kClosedHand:
      setCursor(Qt::ClosedHandCursor);
      break;
  }
}

bool MainWindow::TakeFocus() {
  focus_taken_from_ = focusWidget();
  setFocus(Qt::OtherFocusReason);
  return focusWidget() == this;
}

void MainWindow::ReturnFocus() {
  if (focusWidget() == this && focus_taken_from_) focus_taken_from_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowHint(const std::string& hint, std::optional<CanvasPoint> at) {
  QToolTip::showText(at ? mapToGlobal(QPoint(at->x, at->y)) : QCursor::pos(),
                     QString::fromStdString(hint), this);
}

void MainWindow::Announce(const std::string& text) {
  setAccessibleName(QString::fromStdString(text));
  QAccessibleEvent announcement(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&announcement);
}

void MainWindow::SelectionChanged() { update(); }

void MainWindow::DrawSelection(QPainter& painter) const {
  // Only while the drawing has the keys: otherwise the window looks as it
  // always has.
  const View& view = CurrentView();
  if (!view.plots_shown || !hasFocus()) return;
  const std::optional<CanvasPoint> mark = shown_.mark;
  if (!mark) return;
  const Color accent = view.scheme.accent_color;
  painter.setPen(QPen(QColor(RedOf(accent), GreenOf(accent), BlueOf(accent)), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(mark->x, mark->y) - QPoint(8, 8), QSize(16, 16)));
}

}  // namespace spektralyse
