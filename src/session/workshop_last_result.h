#pragma once

// The last value a computation gave and the arguments it gave it for. The
// workshop redraws at every frame of a slider or an animation, and most of
// what a page needs (the coefficients, the bandwidths, a curve) depends only
// on the pulse and a few settings that stay while the frame's own choice
// moves; those are computed again only when their arguments change.

#include <optional>

namespace spektralyse {

template <typename Key, typename Value>
class WorkshopLastResult {
 public:
  template <typename Compute>
  const Value& Get(const Key& key, Compute compute) {
    if (!key_ || !(*key_ == key)) {
      value_ = compute();
      key_ = key;
    }
    return value_;
  }

 private:
  std::optional<Key> key_;
  Value value_{};
};

}  // namespace spektralyse
