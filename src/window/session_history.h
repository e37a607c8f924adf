#pragma once

// Undo and redo of the session's changes to the pulse: typed entries, the
// count, a preset, the reset, a whole drag, inserted and removed points,
// opened files. A step is the state before and after its operation; undoing
// it reverts exactly the fields the operation changed, so a view chosen
// since (period, f max, scale, colours), which is no step of its own, stays.
// Steps of one kind in a row without a pause (a point moved key by key)
// merge into one, as typing does in an editor.

#include <QString>
#include <QUndoStack>
#include <chrono>
#include <functional>
#include <type_traits>

#include "session.h"

namespace spektralyse {

// A step's name ("Stützstelle verschieben") in the current language; kept
// as the function, so a step can be named again after a change of language.
using StepName = QString (*)();

class SessionHistory {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // A pause this long between two steps keeps them apart.
  static constexpr std::chrono::milliseconds kMergePause{700};

  explicit SessionHistory(Session& session, Clock clock = std::chrono::steady_clock::now)
      : session_(session), clock_(std::move(clock)) {}

  QUndoStack& Stack() { return stack_; }

  // While an undo or redo is being applied. What the views do on the way
  // (an edit disabled under the focus, say) is no step of the user's: no
  // exit check may run and nothing is recorded.
  bool Applying() const { return applying_; }

  // Names every step anew, in the language now spoken.
  void NameStepsAgain();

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

 private:
  Session& session_;
  Clock clock_;
  QUndoStack stack_;
  SessionState before_;
  bool applying_ = false;
};

}  // namespace spektralyse
