#include "drawing_behaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "step_texts.h"

namespace spektralyse {
namespace {

Snap SnapOf(Modifiers modifiers) { return modifiers.shift ? Snap::kFine : Snap::kCoarse; }

}  // namespace

DrawingBehaviour::DrawingBehaviour(Session& session, EditHistory& history, FormBehaviour& form,
                                   DrawingView& view)
    : session_(session), history_(history), form_(form), view_(view) {
  drawn_.plots_shown = false;
}

void DrawingBehaviour::Drawn(const View& view) {
  drawn_ = view;
  if (!drawn_.plots_shown || selected_point_ > drawn_.signal.count) Select(0);
}

void DrawingBehaviour::Select(int k) {
  const bool changed = k != selected_point_;
  selected_point_ = k;
  if (k > 0) {
    const SupportPoints& points = session_.State().points;
    view_.Announce(PointAnnouncement(k, points.t[k], points.u[k]));
  }
  if (changed) view_.SelectionChanged();
}

bool DrawingBehaviour::PointerPressed(double x, double y, double reach) {
  const int k = PointAt(drawn_, x, y, reach);
  if (k == 0) return false;
  // Taking the focus leaves an edit, whose check runs first: a refused
  // entry keeps the focus, an accepted one clears the plots.
  if (!view_.TakeFocus() || !session_.State().plots_shown) return true;
  Select(k);
  dragging_ = true;
  drag_start_ = {x, y, session_.State().points.t[k], session_.State().points.u[k]};
  history_.Begin();
  cursor_ = PointerCursor::kClosedHand;
  return true;
}

void DrawingBehaviour::PointerMoved(double x, double y, bool button_held, Modifiers modifiers) {
  // A release the view did not see (a menu took it) ends the drag here.
  if (dragging_ && !button_held) EndDrag();
  if (!dragging_) {
    cursor_ = PointAt(drawn_, x, y) != 0 ? PointerCursor::kOpenHand : PointerCursor::kNone;
    return;
  }
  const PointValues to = DraggedTo(drawn_, drag_start_, x, y);
  if (session_.MovePoint(selected_point_, to.t, to.u, SnapOf(modifiers))) {
    Select(selected_point_);
  }
}

bool DrawingBehaviour::PointerReleased() {
  if (!dragging_) return false;
  EndDrag();
  cursor_ = PointerCursor::kOpenHand;
  return true;
}

void DrawingBehaviour::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // The whole drag is one step.
  history_.Commit(MoveStepText);
  cursor_ = PointerCursor::kNone;
}

void DrawingBehaviour::CancelDrag() {
  if (!dragging_) return;
  // Ended first, so the point put back is drawn at once.
  dragging_ = false;
  history_.Abandon();
  cursor_ = PointerCursor::kNone;
}

void DrawingBehaviour::DoubleClicked(double x, double y, Modifiers modifiers) {
  if (const int k = PointAt(drawn_, x, y)) {
    selected_point_ = k;
    RemoveSelected();
  } else if (const int segment = SegmentAt(drawn_, x, y)) {
    if (session_.State().points.count >= kMaxSupportPoints) {
      view_.ShowHint(NoMorePointsHint(), CanvasPoint{static_cast<int>(std::lround(x)),
                                                     static_cast<int>(std::lround(y))});
      return;
    }
    const long double t = TimeAtColumn(drawn_, x);
    if (history_.Record(InsertStepText,
                        [&] { return session_.InsertPoint(segment, t, SnapOf(modifiers)); })) {
      Select(segment + 1);
    }
  }
}

bool DrawingBehaviour::KeyPressed(DrawingKey key, Modifiers modifiers) {
  if (dragging_ && key == DrawingKey::kEscape) {
    CancelDrag();
    return true;
  }
  if (!drawn_.plots_shown) return false;
  const Snap snap = SnapOf(modifiers);
  const int count = session_.State().points.count;
  switch (key) {
    case DrawingKey::kLeft:
      if (modifiers.control) {
        Select(std::max(1, selected_point_ - 1));
      } else {
        MoveSelectedOnGrid(-1, 0, snap);
      }
      return true;
    case DrawingKey::kRight:
      if (modifiers.control) {
        Select(std::min(count, selected_point_ + 1));
      } else {
        MoveSelectedOnGrid(1, 0, snap);
      }
      return true;
    case DrawingKey::kUp:
      MoveSelectedOnGrid(0, 1, snap);
      return true;
    case DrawingKey::kDown:
      MoveSelectedOnGrid(0, -1, snap);
      return true;
    case DrawingKey::kPageUp:
      MoveSelectedBy(0.0L, kPageStep, snap);
      return true;
    case DrawingKey::kPageDown:
      MoveSelectedBy(0.0L, -kPageStep, snap);
      return true;
    case DrawingKey::kDelete:
      RemoveSelected();
      return true;
    case DrawingKey::kEscape:
      break;
  }
  return false;
}

void DrawingBehaviour::MoveSelectedOnGrid(int dt, int du, Snap snap) {
  const int k = selected_point_;
  if (k == 0) {
    Select(1);
    return;
  }
  const long double step = snap == Snap::kFine ? kFineStep : kCoarseStep;
  const SupportPoints& points = session_.State().points;
  const long double t = dt == 0 ? points.t[k] : GridStep(points.t[k], step, dt);
  const long double u = du == 0 ? points.u[k] : GridStep(points.u[k], step, du);
  MoveSelectedBy(t - points.t[k], u - points.u[k], snap);
}

void DrawingBehaviour::MoveSelectedBy(long double dt, long double du, Snap snap) {
  const int k = selected_point_;
  if (k == 0) {
    Select(1);
    return;
  }
  const SupportPoints& points = session_.State().points;
  const long double t = points.t[k] + dt;
  const long double u = points.u[k] + du;
  // Steps of one point in a row merge into one undo step, as typing does.
  if (history_.Record(
          MoveStepText, [&] { return session_.MovePoint(k, t, u, snap); }, k)) {
    Select(k);
  }
}

void DrawingBehaviour::RemoveSelected() {
  const int k = selected_point_;
  if (k == 0) return;
  if (session_.State().points.count <= kFewestPoints) {
    // At the point where it is drawn; a pulse drawn in closed form has no
    // marks, and the hint shows at the pointer.
    view_.ShowHint(NoFewerPointsHint(), SelectedMark());
    return;
  }
  if (history_.Record(RemoveStepText, [&] { return session_.RemovePoint(k); })) {
    Select(std::min(k, session_.State().points.count));
  }
}

void DrawingBehaviour::EditOnDrawing() {
  // Leaving an edit runs its check first, which takes (or refuses) what was
  // typed; a refused entry keeps the focus.
  if (!view_.TakeFocus()) return;
  // Typed points not drawn yet are drawn first, as "Rechnen" draws them;
  // where they cannot be, the message says why and the focus goes back.
  if (!session_.State().plots_shown && !form_.Compute()) {
    view_.ReturnFocus();
    return;
  }
  if (selected_point_ == 0) Select(1);
}

void DrawingBehaviour::LanguageChanged() {
  if (selected_point_ > 0 && selected_point_ <= session_.State().points.count) {
    Select(selected_point_);
  }
}

std::optional<CanvasPoint> DrawingBehaviour::SelectedMark() const {
  const std::vector<CanvasPoint> marks = SupportPointMarks(drawn_);
  if (selected_point_ <= 0 || selected_point_ >= static_cast<int>(marks.size())) return {};
  return marks[static_cast<std::size_t>(selected_point_)];
}

}  // namespace spektralyse
