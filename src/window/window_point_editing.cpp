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
#include "pointer_shaping.h"
#include "step_texts.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

Snap SnapOf(Qt::KeyboardModifiers modifiers) {
  return modifiers & Qt::ShiftModifier ? Snap::kFine : Snap::kCoarse;
}

}  // namespace

void MainWindow::BuildEditingActions() {
  QUndoStack& stack = history_.Stack();
  undo_action_ = AddWindowAction(new QAction(this), QKeySequence::keyBindings(QKeySequence::Undo));
  redo_action_ = AddWindowAction(
      new QAction(this),
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // "Rückgängig Stützstelle verschieben": the action's word and the step's name,
  // enabled while there is a step; taken again in a new language.
  const auto show_steps = [this, &stack] {
    undo_action_->setText(StepActionText(UndoActionText(), stack.undoText()));
    undo_action_->setEnabled(stack.canUndo());
    redo_action_->setText(StepActionText(RedoActionText(), stack.redoText()));
    redo_action_->setEnabled(stack.canRedo());
  };
  texts_.Bind(show_steps);
  // Every push (a merge too), undo and redo reports the index, once.
  connect(&stack, &QUndoStack::indexChanged, this, show_steps);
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
  connect(edit_action_, &QAction::triggered, this, &MainWindow::EditOnDrawing);
  texts_.Bind([this] { setAccessibleDescription(DrawingDescription()); });
  setMouseTracking(true);
}

int MainWindow::PointAt(QPoint position) const {
  return spektralyse::PointAt(view_, position.x(), position.y());
}

int MainWindow::SegmentAt(QPoint position) const {
  return spektralyse::SegmentAt(view_, position.x(), position.y());
}

void MainWindow::SelectPoint(int k) {
  const bool changed = k != selected_point_;
  selected_point_ = k;
  if (k > 0) {
    const SupportPoints& points = session_.State().points;
    setAccessibleName(PointAnnouncement(k, points.t[k], points.u[k]));
    QAccessibleEvent announcement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
  }
  if (changed) update();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  const int k = event->button() == Qt::LeftButton ? PointAt(event->position().toPoint()) : 0;
  if (k == 0) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Taking the focus leaves an edit, whose check runs first: a refused
  // entry keeps the focus, an accepted one clears the plots.
  setFocus(Qt::MouseFocusReason);
  if (focusWidget() != this || !session_.State().plots_shown) return;
  SelectPoint(k);
  dragging_ = true;
  drag_start_ = {event->position().x(), event->position().y(), session_.State().points.t[k],
                 session_.State().points.u[k]};
  history_.Begin();
  setCursor(Qt::ClosedHandCursor);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // A release the window did not see (a menu took it) ends the drag here.
  if (dragging_ && !(event->buttons() & Qt::LeftButton)) EndDrag();
  if (!dragging_) {
    if (PointAt(at.toPoint()) != 0) {
      setCursor(Qt::OpenHandCursor);
    } else {
      unsetCursor();
    }
    return;
  }
  const PointValues to = DraggedTo(view_, drag_start_, at.x(), at.y());
  if (session_.MovePoint(selected_point_, to.t, to.u, SnapOf(event->modifiers()))) {
    SelectPoint(selected_point_);
  }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  EndDrag();
  setCursor(Qt::OpenHandCursor);
}

void MainWindow::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // The last moves' drawing, if the event loop has not come round to it.
  scheduled_redraw_.Flush();
  // The whole drag is one step.
  history_.Commit(MoveStepText);
  unsetCursor();
}

void MainWindow::CancelDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // Puts the point back and draws it there.
  history_.Abandon();
  unsetCursor();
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

void MainWindow::ShowHint(QPoint at, const QString& hint) {
  QToolTip::showText(mapToGlobal(at), hint, this);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  if (const int k = PointAt(at)) {
    selected_point_ = k;
    RemoveSelected();
  } else if (const int segment = SegmentAt(at)) {
    if (session_.State().points.count >= kMaxSupportPoints) {
      ShowHint(at, QString::fromStdString(NoMorePointsHint()));
      return;
    }
    const long double t = TimeAtColumn(view_, at.x());
    if (history_.Record(InsertStepText, [&] {
          return session_.InsertPoint(segment, t, SnapOf(event->modifiers()));
        })) {
      SelectPoint(segment + 1);
    }
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (dragging_ && event->key() == Qt::Key_Escape) {
    CancelDrag();
    return;
  }
  if (!view_.plots_shown) {
    QWidget::keyPressEvent(event);
    return;
  }
  const bool control = event->modifiers() & Qt::ControlModifier;
  const Snap snap = SnapOf(event->modifiers());
  const long double step = snap == Snap::kFine ? kFineStep : kCoarseStep;
  const int count = session_.State().points.count;
  switch (event->key()) {
    case Qt::Key_Left:
      if (control) {
        SelectPoint(std::max(1, selected_point_ - 1));
      } else {
        MoveSelectedOnGrid(step, -1, 0, snap);
      }
      break;
    case Qt::Key_Right:
      if (control) {
        SelectPoint(std::min(count, selected_point_ + 1));
      } else {
        MoveSelectedOnGrid(step, 1, 0, snap);
      }
      break;
    case Qt::Key_Up:
      MoveSelectedOnGrid(step, 0, 1, snap);
      break;
    case Qt::Key_Down:
      MoveSelectedOnGrid(step, 0, -1, snap);
      break;
    case Qt::Key_PageUp:
      MoveSelectedBy(0.0L, kPageStep, snap);
      break;
    case Qt::Key_PageDown:
      MoveSelectedBy(0.0L, -kPageStep, snap);
      break;
    case Qt::Key_Delete:
      RemoveSelected();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void MainWindow::MoveSelectedOnGrid(long double step, int dt, int du, Snap snap) {
  const int k = selected_point_;
  if (k == 0) {
    SelectPoint(1);
    return;
  }
  const SupportPoints& points = session_.State().points;
  const long double t = dt == 0 ? points.t[k] : GridStep(points.t[k], step, dt);
  const long double u = du == 0 ? points.u[k] : GridStep(points.u[k], step, du);
  MoveSelectedBy(t - points.t[k], u - points.u[k], snap);
}

void MainWindow::MoveSelectedBy(long double dt, long double du, Snap snap) {
  const int k = selected_point_;
  if (k == 0) {
    SelectPoint(1);
    return;
  }
  const SupportPoints& points = session_.State().points;
  const long double t = points.t[k] + dt;
  const long double u = points.u[k] + du;
  // Steps of one point in a row merge into one undo step, as typing does.
  if (history_.Record(
          MoveStepText, [&] { return session_.MovePoint(k, t, u, snap); }, k)) {
    SelectPoint(k);
  }
}

void MainWindow::RemoveSelected() {
  const int k = selected_point_;
  if (k == 0) return;
  if (session_.State().points.count <= kFewestPoints) {
    // At the point where it is drawn; a pulse drawn in closed form has no
    // marks, and the hint shows at the pointer.
    const std::optional<QPoint> mark = SelectedMark();
    ShowHint(mark ? *mark : mapFromGlobal(QCursor::pos()),
             QString::fromStdString(NoFewerPointsHint()));
    return;
  }
  if (history_.Record(RemoveStepText, [&] { return session_.RemovePoint(k); })) {
    SelectPoint(std::min(k, session_.State().points.count));
  }
}

void MainWindow::EditOnDrawing() {
  // Leaving an edit runs its check first, which takes (or refuses) what was
  // typed; a refused entry keeps the focus.
  QWidget* from = focusWidget();
  setFocus(Qt::ShortcutFocusReason);
  if (focusWidget() != this) return;
  // Typed points not drawn yet are drawn first, as "Rechnen" draws them;
  // where they cannot be, the message says why and the focus goes back.
  if (!session_.State().plots_shown && !form_.Compute()) {
    if (focusWidget() == this && from != nullptr) from->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (focusWidget() == this && selected_point_ == 0) SelectPoint(1);
}

std::optional<QPoint> MainWindow::SelectedMark() const {
  const std::vector<CanvasPoint> marks = SupportPointMarks(view_);
  if (selected_point_ <= 0 || selected_point_ >= static_cast<int>(marks.size())) return {};
  const CanvasPoint mark = marks[static_cast<std::size_t>(selected_point_)];
  return QPoint(mark.x, mark.y);
}

void MainWindow::DrawSelection(QPainter& painter) const {
  // Only while the drawing has the keys: otherwise the window looks as it
  // always has.
  if (!view_.plots_shown || !hasFocus()) return;
  const std::optional<QPoint> mark = SelectedMark();
  if (!mark) return;
  const Color accent = view_.scheme.accent_color;
  painter.setPen(QPen(QColor(RedOf(accent), GreenOf(accent), BlueOf(accent)), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(*mark - QPoint(8, 8), QSize(16, 16)));
}

}  // namespace spektralyse
