#include "edit_history.h"

#include <utility>

namespace spektralyse {

EditHistory::EditHistory(Session& session, Clock clock)
    : session_(session), clock_(std::move(clock)) {}

bool EditHistory::Step::Merge(const Step& later) {
  if (later.merge_key == 0 || later.merge_key != merge_key || later.done - done >= kMergePause) {
    return false;
  }
  after = later.after;
  done = later.done;
  return true;
}

void EditHistory::Begin() {
  if (!applying_) before_ = session_.State();
}

void EditHistory::Commit(StepName name, int merge_key) {
  if (applying_ || session_.State() == before_) return;
  Push({before_, session_.State(), name, merge_key, clock_()});
}

void EditHistory::Abandon() {
  if (applying_) return;
  const SessionState now = session_.State();
  session_.Revert(now, before_);
}

void EditHistory::Push(Step step) {
  steps_.resize(done_);
  if (saved_ && *saved_ > done_) saved_.reset();
  if (!steps_.empty() && saved_ != done_ && steps_.back().Merge(step)) {
    // Merged back to where it began: no step at all.
    if (steps_.back().after == steps_.back().before) steps_.pop_back();
  } else {
    steps_.push_back(std::move(step));
  }
  done_ = steps_.size();
  Changed();
}

void EditHistory::Undo() {
  if (!CanUndo()) return;
  --done_;
  Apply(steps_[done_].after, steps_[done_].before);
  Changed();
}

void EditHistory::Redo() {
  if (!CanRedo()) return;
  Apply(steps_[done_].before, steps_[done_].after);
  ++done_;
  Changed();
}

void EditHistory::Apply(const SessionState& from, const SessionState& to) {
  applying_ = true;
  session_.Revert(from, to);
  applying_ = false;
}

std::string EditHistory::UndoName() const { return CanUndo() ? steps_[done_ - 1].name() : ""; }

std::string EditHistory::RedoName() const { return CanRedo() ? steps_[done_].name() : ""; }

void EditHistory::MarkSaved() {
  saved_ = done_;
  saved_view_ = ExerciseViewOf(session_.State());
  Changed();
}

bool EditHistory::Modified() const {
  const SessionState& state = session_.State();
  // A preset as it was chosen, belonging to no file, holds nothing of the
  // user's, wherever the history stands (an opening undone, say).
  if (state.preset != kNoPreset && state.file.path.empty() && state.title.empty() &&
      state.task.empty()) {
    return false;
  }
  if (saved_ != done_) return true;
  return state.file.exercise && !(ExerciseViewOf(state) == saved_view_);
}

void EditHistory::Changed() const {
  if (listener_) listener_();
}

}  // namespace spektralyse
