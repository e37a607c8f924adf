#include "plain_history.h"

#include <utility>

namespace spektralyse {

void PlainHistory::Push(Step step) {
  steps_.resize(done_);
  if (!steps_.empty() && steps_.back().Merge(step)) {
    if (steps_.back().Obsolete()) steps_.pop_back();
  } else {
    steps_.push_back(std::move(step));
  }
  done_ = steps_.size();
}

void PlainHistory::Undo() {
  if (!CanUndo()) return;
  --done_;
  Apply(steps_[done_].after, steps_[done_].before);
}

void PlainHistory::Redo() {
  if (!CanRedo()) return;
  Apply(steps_[done_].before, steps_[done_].after);
  ++done_;
}

std::string PlainHistory::UndoName() const { return CanUndo() ? steps_[done_ - 1].name() : ""; }

std::string PlainHistory::RedoName() const { return CanRedo() ? steps_[done_].name() : ""; }

}  // namespace spektralyse
