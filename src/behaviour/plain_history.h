#pragma once

// The history of steps (edit_history.h) in a plain list, for a view without
// an undo stack of its own toolkit (the web page). It keeps the desktop's
// rules: a new step drops the steps undone before it, a step merges into
// the one before only while that is the last one done, and a merge back to
// where the step began leaves no step.

#include <string>
#include <vector>

#include "edit_history.h"

namespace spektralyse {

class PlainHistory final : public EditHistory {
 public:
  using EditHistory::EditHistory;

  void Undo() override;
  void Redo() override;

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The names of the steps an undo or redo would take, in the language
  // now spoken; empty where there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // How many steps are kept, and how many of them are done.
  std::size_t Count() const { return steps_.size(); }
  std::size_t Done() const { return done_; }

 private:
  void Push(Step step) override;

  std::vector<Step> steps_;
  std::size_t done_ = 0;
};

}  // namespace spektralyse
