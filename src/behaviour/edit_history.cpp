#include "edit_history.h"

#include <utility>

namespace spektralyse {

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

void EditHistory::Apply(const SessionState& from, const SessionState& to) {
  applying_ = true;
  session_.Revert(from, to);
  applying_ = false;
}

}  // namespace spektralyse
