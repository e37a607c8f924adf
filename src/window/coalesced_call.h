#pragma once

// A call made once when the event loop comes round, however often it was
// asked for meanwhile: a drag's many moves cost one drawing per round.

#include <QObject>
#include <functional>

namespace spektralyse {

class CoalescedCall {
 public:
  // `context` owns this call (it is a member of it); a call still pending
  // when the context is destroyed is dropped with it.
  CoalescedCall(QObject* context, std::function<void()> call);

  // Asks for the call; a call already pending covers this request too.
  void Schedule();
  // The work was done directly: the pending call, if any, is not made.
  void Cancel() { pending_ = false; }
  // Makes the pending call now, if there is one.
  void Flush() {
    if (pending_) call_();
  }

 private:
  QObject* context_;
  std::function<void()> call_;
  bool pending_ = false;
};

}  // namespace spektralyse
