#include "session_history.h"

#include <QUndoCommand>
#include <utility>

namespace spektralyse {
namespace {

class SessionStep final : public QUndoCommand {
 public:
  SessionStep(Session& session, SessionState before, SessionState after, const QString& text)
      : QUndoCommand(text),
        session_(session),
        before_(std::move(before)),
        after_(std::move(after)) {}

  void undo() override { session_.Revert(after_, before_); }
  void redo() override {
    // The operation itself was the first doing.
    if (first_) {
      first_ = false;
      return;
    }
    session_.Revert(before_, after_);
  }

 private:
  Session& session_;
  const SessionState before_;
  const SessionState after_;
  bool first_ = true;
};

}  // namespace

void SessionHistory::Begin() { before_ = session_.State(); }

void SessionHistory::Commit(const QString& text) {
  if (session_.State() == before_) return;
  stack_.push(new SessionStep(session_, before_, session_.State(), text));
}

}  // namespace spektralyse
