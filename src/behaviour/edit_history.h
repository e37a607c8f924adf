#pragma once

// Undo and redo of the session's changes to the pulse: typed entries, the
// count, a preset, the reset, a whole drag, inserted and removed points,
// opened files. A step is the state before and after its operation; undoing
// it reverts exactly the fields the operation changed, so a view chosen
// since (period, f max, scale, colours), which is no step of its own, stays.
// Steps of one kind in a row without a pause (a point moved key by key)
// merge into one, as typing does in an editor.
//
// EditHistory records the steps; where they are kept is the subclass's:
// the desktop's QUndoStack (SessionHistory) or a plain list (PlainHistory).

#include <chrono>
#include <functional>
#include <string>
#include <type_traits>

#include "session.h"

namespace spektralyse {

// A step's name ("Stützstelle verschieben") in the current language; kept
// as the function, so a step can be named again after a change of language.
using StepName = std::string (*)();

class EditHistory {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // A pause this long between two steps keeps them apart.
  static constexpr std::chrono::milliseconds kMergePause{700};

  explicit EditHistory(Session& session, Clock clock = std::chrono::steady_clock::now)
      : session_(session), clock_(std::move(clock)) {}
  virtual ~EditHistory() = default;
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // While an undo or redo is being applied. What the views do on the way
  // (an edit disabled under the focus, say) is no step of the user's: no
  // exit check may run and nothing is recorded.
  bool Applying() const { return applying_; }

  // Marks the start of an operation, and records it as a step once it is
  // done (nothing when it changed nothing, or while a step is applied).
  // A step of a non-zero merge key joins the step before it when that has
  // the same key and came less than kMergePause before.
  void Begin();
  void Commit(StepName name, int merge_key = 0);
  // Ends an operation begun without recording it, its changes undone.
  void Abandon();

  // Runs the operation between Begin and Commit and returns its result.
  template <typename Operation>
  auto Record(StepName name, Operation operation, int merge_key = 0) {
    Begin();
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      Commit(name, merge_key);
    } else {
      auto result = operation();
      Commit(name, merge_key);
      return result;
    }
  }

  // One step back or forward; nothing where there is none.
  virtual void Undo() = 0;
  virtual void Redo() = 0;

 protected:
  struct Step {
    SessionState before;
    SessionState after;
    StepName name = nullptr;
    int merge_key = 0;
    std::chrono::steady_clock::time_point done;

    // Merged back to where it began: no step at all.
    bool Obsolete() const { return after == before; }
    // Takes in the later step where it has the same non-zero key and came
    // soon enough: this step then leads to its state.
    bool Merge(const Step& later);
  };

  // Keeps a new step (the operation is done already).
  virtual void Push(Step step) = 0;
  // Reverts the session from one step's end to its other end.
  void Apply(const SessionState& from, const SessionState& to);

 private:
  Session& session_;
  Clock clock_;
  SessionState before_;
  bool applying_ = false;
};

}  // namespace spektralyse
