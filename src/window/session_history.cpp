#include "session_history.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <utility>

namespace spektralyse {
namespace {

class SessionStep final : public QUndoCommand {
 public:
  SessionStep(Session& session, bool& applying, SessionState before, SessionState after,
              const QString& text)
      : QUndoCommand(text),
        session_(session),
        applying_(applying),
        before_(std::move(before)),
        after_(std::move(after)) {}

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

  Session& session_;
  bool& applying_;
  const SessionState before_;
  const SessionState after_;
  bool first_ = true;
};

}  // namespace

void SessionHistory::Begin() {
  if (!applying_) before_ = session_.State();
}

void SessionHistory::Commit(const QString& text) {
  if (applying_ || session_.State() == before_) return;
  stack_.push(new SessionStep(session_, applying_, before_, session_.State(), text));
}

void SessionHistory::Abandon() {
  if (applying_) return;
  const SessionState now = session_.State();
  session_.Revert(now, before_);
}

}  // namespace spektralyse
