#include "session_history.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <utility>

namespace spektralyse {
namespace {

using TimePoint = std::chrono::steady_clock::time_point;

class SessionStep final : public QUndoCommand {
 public:
  SessionStep(Session& session, bool& applying, SessionState before, SessionState after,
              StepName name, int merge_key, TimePoint done)
      : QUndoCommand(name()),
        name_(name),
        session_(session),
        applying_(applying),
        before_(std::move(before)),
        after_(std::move(after)),
        merge_key_(merge_key),
        done_(done) {}

  void NameAgain() { setText(name_()); }

  int id() const override { return merge_key_ == 0 ? -1 : kMergingStep; }
  // The later step of the same key, soon after: this step now leads to its
  // state. Back where it began, the step is no step at all.
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const SessionStep*>(other);
    if (next->merge_key_ != merge_key_ || next->done_ - done_ >= SessionHistory::kMergePause) {
      return false;
    }
    after_ = next->after_;
    done_ = next->done_;
    setObsolete(after_ == before_);
    return true;
  }

  void undo() override { Apply(after_, before_); }
  void redo() override {
    // The operation itself was the first doing.
    if (first_) {
      first_ = false;
      return;
    }
    Apply(before_, after_);
  }

 private:
  void Apply(const SessionState& from, const SessionState& to) {
    const QScopedValueRollback applying(applying_, true);
    session_.Revert(from, to);
  }

  // The one id of steps that may merge; their keys tell them apart.
  static constexpr int kMergingStep = 1;

  const StepName name_;
  Session& session_;
  bool& applying_;
  const SessionState before_;
  SessionState after_;
  const int merge_key_;
  TimePoint done_;
  bool first_ = true;
};

}  // namespace

void SessionHistory::Begin() {
  if (!applying_) before_ = session_.State();
}

void SessionHistory::Commit(StepName name, int merge_key) {
  if (applying_ || session_.State() == before_) return;
  stack_.push(
      new SessionStep(session_, applying_, before_, session_.State(), name, merge_key, clock_()));
}

void SessionHistory::NameStepsAgain() {
  for (int i = 0; i < stack_.count(); ++i) {
    // The stack hands its steps out as const; they are this history's own.
    static_cast<SessionStep*>(const_cast<QUndoCommand*>(stack_.command(i)))->NameAgain();
  }
}

void SessionHistory::Abandon() {
  if (applying_) return;
  const SessionState now = session_.State();
  session_.Revert(now, before_);
}

}  // namespace spektralyse
