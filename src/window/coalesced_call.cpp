#include "coalesced_call.h"

#include <utility>

namespace spektralyse {

CoalescedCall::CoalescedCall(QObject* context, std::function<void()> call)
    : context_(context), call_(std::move(call)) {}

void CoalescedCall::Schedule() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      context_,
      [this] {
        if (!pending_) return;
        pending_ = false;
        call_();
      },
      Qt::QueuedConnection);
}

}  // namespace spektralyse
