#pragma once

// Shaping the pulse on the drawing, without a toolkit: which point is
// chosen, how a press, the pointer's moves and the release drag it (one
// undo step per drag, Escape puts it back), what a double click inserts or
// removes, what the keys move, choose and remove, and which cursor and
// mark the drawing shows. The desktop window and the web page both drive
// it: they turn their pointer, key and focus events into these calls, in
// the canvas's plain coordinates (logical pixels from the top-left
// corner), and then show Cursor() and SelectedMark(). Where it needs the
// view (the focus, a hint, an announcement, a repaint of the mark) it asks
// through DrawingView.
//
// A drag, for example, runs as:
//   PointerPressed(x, y) -> view.TakeFocus() -> history Begin, Cursor()
//   closed hand -> PointerMoved(...) -> Session::MovePoint ... ->
//   PointerReleased() -> history Commit("Stützstelle verschieben"), open hand

#include <optional>
#include <string>

#include "edit_history.h"
#include "form_behaviour.h"
#include "pointer_shaping.h"
#include "session.h"
#include "time_plots.h"
#include "view.h"

namespace spektralyse {

// The keys the drawing handles.
enum class DrawingKey { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kDelete, kEscape };

// The modifier keys held with a pointer event or a key: Shift snaps to the
// fine grid, Control makes the left and right arrows choose a point.
struct Modifiers {
  bool shift = false;
  bool control = false;
};

// The pointer's shape the drawing wants: the platform's own (none), an
// open hand over a point, a closed hand while dragging.
enum class PointerCursor { kNone, kOpenHand, kClosedHand };

// What the behaviour asks of the view that shows the drawing.
class DrawingView {
 public:
  virtual ~DrawingView() = default;
  // Gives the drawing the keyboard focus. Leaving an edit runs its check
  // first, which may refuse the entry (the focus stays in the edit: false)
  // or take it and so clear the plots.
  virtual bool TakeFocus() = 0;
  // Puts the focus back where TakeFocus found it, if the drawing still has it.
  virtual void ReturnFocus() = 0;
  // A short hint why a point was not inserted or removed, at the canvas
  // position, or at the pointer where none is given.
  virtual void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) = 0;
  // The chosen point for screen readers ("Stützstelle 3: t = ...").
  virtual void Announce(const std::string& text) = 0;
  // Another point is chosen, or none: the mark is to be painted again.
  virtual void SelectionChanged() = 0;
};

class DrawingBehaviour {
 public:
  // All four must outlive the behaviour. Until the first Drawn, no plots
  // count as drawn.
  DrawingBehaviour(Session& session, EditHistory& history, FormBehaviour& form, DrawingView& view);

  // The view now drawn (ComputeView of the state). Hit-testing, drags and
  // the mark go by what the user sees, so a view that draws a drag's moves
  // later keeps the one drawn last until then. A chosen point no longer
  // drawn is chosen no more.
  void Drawn(const View& view);

  // The primary button pressed at (x, y). On a point it takes the focus
  // (an edit's check runs first) and, with the plots still shown, chooses
  // the point and starts dragging it. True where a point was under the
  // pointer: the view then passes the press on to nothing else.
  bool PointerPressed(double x, double y, double reach = 0.0);
  // The pointer at (x, y), with or without the primary button held. A
  // drag moves its point along the pointer's way since the grab, snapped
  // to the fine grid with Shift; a move without the button (its release
  // went elsewhere) ends the drag first. Without a drag, Cursor() says
  // whether a point is under the pointer.
  void PointerMoved(double x, double y, bool button_held, Modifiers modifiers);
  // The primary button released: a drag ends as one undo step. True where
  // a drag ended.
  bool PointerReleased();
  // A double click of the primary button: on a point it removes it, on a
  // segment of the curve it inserts a point at the pointer's time (fine
  // grid with Shift), each one undo step; at the count's limits a hint
  // says why not.
  void DoubleClicked(double x, double y, Modifiers modifiers);
  // A key pressed while the drawing has the focus. Escape puts a dragged
  // point back; with the plots shown the arrows move the chosen point by
  // a grid step (0.001, with Shift 0.0001), Ctrl+left and right choose the
  // point before or after, page up and down move its voltage by 0.1,
  // Delete removes it. Steps of one point in a row merge into one undo
  // step. With no point chosen, a move chooses point 1. False where the
  // key was not the drawing's: the view passes it on.
  bool KeyPressed(DrawingKey key, Modifiers modifiers);
  // Ends a drag as one undo step where one runs: the drawing lost the
  // focus, a menu took the mouse, an undo, redo or file is to come.
  void EndDrag();
  // "Stützstellen in der Zeichnung bearbeiten": the drawing takes the
  // keys, typed points not drawn yet are drawn first (or the message says
  // why not and the focus goes back), and point 1 is chosen if none is.
  void EditOnDrawing();
  // The language changed: the chosen point is announced in the new words.
  void LanguageChanged();

  // The chosen point (1 ... count), 0 for none.
  int SelectedPoint() const { return selected_point_; }
  bool Dragging() const { return dragging_; }
  PointerCursor Cursor() const { return cursor_; }
  // Where the chosen point is drawn; none where no point is chosen or the
  // pulse has no drawn points (one drawn in closed form).
  std::optional<CanvasPoint> SelectedMark() const;

 private:
  void Select(int k);
  void CancelDrag();
  // Moves the chosen point by (dt, du), or chooses point 1 where none is.
  void MoveSelectedBy(long double dt, long double du, Snap snap);
  // One step of the snap's grid in time (dt) or voltage (du), -1 or +1.
  void MoveSelectedOnGrid(int dt, int du, Snap snap);
  void RemoveSelected();

  Session& session_;
  EditHistory& history_;
  FormBehaviour& form_;
  DrawingView& view_;
  View drawn_;
  int selected_point_ = 0;
  bool dragging_ = false;
  // Where a drag took hold: the pointer and the point's values then.
  DragStart drag_start_;
  PointerCursor cursor_ = PointerCursor::kNone;
};

}  // namespace spektralyse
