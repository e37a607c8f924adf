#include "session_history.h"

#include <QUndoCommand>
#include <utility>

namespace spektralyse {

class SessionHistory::StackStep final : public QUndoCommand {
 public:
  StackStep(SessionHistory& history, Step step)
      : QUndoCommand(QString::fromStdString(step.name())),
        history_(history),
        step_(std::move(step)) {}

  void NameAgain() { setText(QString::fromStdString(step_.name())); }

  int id() const override { return step_.merge_key == 0 ? -1 : kMergingStep; }
  bool mergeWith(const QUndoCommand* other) override {
    if (!step_.Merge(static_cast<const StackStep*>(other)->step_)) return false;
    setObsolete(step_.Obsolete());
    return true;
  }

  void undo() override { history_.Apply(step_.after, step_.before); }
  void redo() override {
    // The operation itself was the first doing.
    if (first_) {
      first_ = false;
      return;
    }
    history_.Apply(step_.before, step_.after);
  }

 private:
  // The one id of steps that may merge; their keys tell them apart.
  static constexpr int kMergingStep = 1;

  SessionHistory& history_;
  Step step_;
  bool first_ = true;
};

void SessionHistory::Push(Step step) { stack_.push(new StackStep(*this, std::move(step))); }

void SessionHistory::NameStepsAgain() {
  for (int i = 0; i < stack_.count(); ++i) {
    // The stack hands its steps out as const; they are this history's own.
    static_cast<StackStep*>(const_cast<QUndoCommand*>(stack_.command(i)))->NameAgain();
  }
}

}  // namespace spektralyse
