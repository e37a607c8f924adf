#pragma once

// The history of steps (edit_history.h) on the toolkit's undo stack, which
// the window's undo and redo actions and their texts follow.

#include <QUndoStack>

#include "edit_history.h"

namespace spektralyse {

class SessionHistory final : public EditHistory {
 public:
  using EditHistory::EditHistory;

  QUndoStack& Stack() { return stack_; }

  // Names every step anew, in the language now spoken.
  void NameStepsAgain();

  void Undo() override { stack_.undo(); }
  void Redo() override { stack_.redo(); }

 private:
  class StackStep;
  void Push(Step step) override;

  QUndoStack stack_;
};

}  // namespace spektralyse
