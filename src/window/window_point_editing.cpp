// Shaping the pulse on the drawing: the support points' circles on U(t)
// dragged with the mouse, points inserted and removed by a double click,
// moved and removed with the keyboard; every change an undo step.

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>

#include "editing_texts.h"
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

void MainWindow::BuildEditingActions() {
  undo_action_ = AddWindowAction(new QAction(this), QKeySequence::keyBindings(QKeySequence::Undo));
  redo_action_ = AddWindowAction(
      new QAction(this),
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // "Rückgängig Stützstelle verschieben": the action's word and the step's name,
  // enabled while there is a step; taken again in a new language.
  const auto show_steps = [this] {
    undo_action_->setText(
        StepActionText(UndoActionText(), QString::fromStdString(history_.UndoName())));
    undo_action_->setEnabled(history_.CanUndo());
    redo_action_->setText(
        StepActionText(RedoActionText(), QString::fromStdString(history_.RedoName())));
    redo_action_->setEnabled(history_.CanRedo());
  };
  texts_.Bind(show_steps);
  // Every step (a merge too), undo, redo and save: the actions and the
  // caption's marker.
  history_.SetListener([this, show_steps] {
    show_steps();
    setWindowModified(history_.Modified());
  });
  // A drag under way becomes its own step before the stack moves.
  for (QAction* action : {undo_action_, redo_action_}) {
    const auto step = action == undo_action_ ? &FormBehaviour::Undo : &FormBehaviour::Redo;
    connect(action, &QAction::triggered, this, [this, step] {
      EndDrag();
      (form_.*step)();
    });
  }
  edit_action_ = AddWindowAction(new QAction(this), {QKeySequence(Qt::Key_F3)});
  texts_.Bind([this] { edit_action_->setText(EditOnDrawingActionText()); });
  connect(edit_action_, &QAction::triggered, this, [this] { drawing_.EditOnDrawing(); });
  texts_.Bind([this] { setAccessibleDescription(DrawingDescription()); });
  setMouseTracking(true);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (event->button() != Qt::LeftButton || !drawing_.PointerPressed(at.x(), at.y())) {
    QWidget::mousePressEvent(event);
    return;
  }
  ShowDrawingState();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  drawing_.PointerMoved(at.x(), at.y(), event->buttons().testFlag(Qt::LeftButton),
                        ModifiersOf(event->modifiers()));
  ShowDrawingState();
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drawing_.PointerReleased()) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  ShowDrawingState();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position();
  drawing_.DoubleClicked(at.x(), at.y(), ModifiersOf(event->modifiers()));
  ShowDrawingState();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<DrawingKey> key = DrawingKeyOf(event->key());
  if (!key || !drawing_.KeyPressed(*key, ModifiersOf(event->modifiers()))) {
    QWidget::keyPressEvent(event);
    return;
  }
  ShowDrawingState();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  // The chosen point's marker shows while the keys move it.
  update();
  QWidget::focusInEvent(event);
}

void MainWindow::focusOutEvent(QFocusEvent* event) {
  // The keyboard went elsewhere (another window, a menu, an edit): the
  // drag stops where it is.
  EndDrag();
  update();
  QWidget::focusOutEvent(event);
}

void MainWindow::EndDrag() {
  drawing_.EndDrag();
  ShowDrawingState();
}

void MainWindow::ShowDrawingState() {
  // The last moves' drawing, if the event loop has not come round to it.
  if (!drawing_.Dragging()) scheduled_redraw_.Flush();
  switch (drawing_.Cursor()) {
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
  if (!view_.plots_shown || !hasFocus()) return;
  const std::optional<CanvasPoint> mark = drawing_.SelectedMark();
  if (!mark) return;
  const Color accent = view_.scheme.accent_color;
  painter.setPen(QPen(QColor(RedOf(accent), GreenOf(accent), BlueOf(accent)), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(mark->x, mark->y) - QPoint(8, 8), QSize(16, 16)));
}

}  // namespace spektralyse
