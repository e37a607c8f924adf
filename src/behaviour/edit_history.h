#pragma once

// Undo and redo of the session's changes to the pulse: typed entries, the
// count, a preset, the reset, a whole drag, inserted and removed points,
// opened files. A step is the state before and after its operation; undoing
// it reverts exactly the fields the operation changed, so a view chosen
// since (period, f max, scale, colours), which is no step of its own, stays.
// Steps of one kind in a row without a pause (a point moved key by key)
// merge into one, as typing does in an editor. A new step drops the steps
// undone before it.
//
// The saved state is a position in the history: the one where a file was
// last opened or saved, or the run started. The window is
// modified wherever the position differs from it, and also where the view
// of an exercise differs from the view it was saved with (an exercise is
// its pulse and its view); never where it shows a preset as chosen,
// belonging to no file, which holds nothing of the user's. A step never merges into the saved one,
// so that the first change after a save is a step of its own, and a step that drops the saved
// position leaves none: the saved state is then out of reach.
//
// Both the desktop window and the web page keep their steps here; a view
// follows the history through its listener (the undo action's text, the
// caption's marker).

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "exercise.h"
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

  // The start of the run is the saved state.
  explicit EditHistory(Session& session, Clock clock = std::chrono::steady_clock::now);
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // Called after every change of the steps, of the position in them or of
  // the saved position.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // While an undo or redo is being applied. What the views do on the way
  // (an edit disabled under the focus, say) is no step of the user's: no
  // exit check may run and nothing is recorded.
  bool Applying() const { return applying_; }

  // Marks the start of an operation, and records it as a step once it is
  // done (nothing when it changed nothing, or while a step is applied).
  // A step of a non-zero merge key joins the step before it when that has
  // the same key, came less than kMergePause before and is not the saved
  // position.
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
  void Undo();
  void Redo();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The names of the steps an undo or redo would take, in the language
  // now spoken; empty where there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // How many steps are kept, and how many of them are done.
  std::size_t Count() const { return steps_.size(); }
  std::size_t Done() const { return done_; }

  // The session's state is now what its file holds (opened or saved):
  // this position and the exercise's view are the saved ones.
  void MarkSaved();
  // Whether the state differs from the saved one.
  bool Modified() const;

 private:
  struct Step {
    SessionState before;
    SessionState after;
    StepName name = nullptr;
    int merge_key = 0;
    std::chrono::steady_clock::time_point done;

    // Takes in the later step where it has the same non-zero key and came
    // soon enough: this step then leads to its state.
    bool Merge(const Step& later);
  };

  void Push(Step step);
  // Reverts the session from one step's end to its other end.
  void Apply(const SessionState& from, const SessionState& to);
  void Changed() const;

  Session& session_;
  Clock clock_;
  SessionState before_;
  bool applying_ = false;
  std::vector<Step> steps_;
  std::size_t done_ = 0;
  // The saved position (none: dropped by a new step), and the view the
  // exercise had there.
  std::optional<std::size_t> saved_ = 0;
  ExerciseView saved_view_;
  std::function<void()> listener_;
};

}  // namespace spektralyse
