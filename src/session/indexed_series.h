#pragma once

// A fixed array indexed First ... Last, as the sample stores number their
// entries (-200 ... 1000, -10 ... 50).

#include <array>
#include <cassert>

namespace spektralyse {

template <int First, int Last, typename Value = long double>
class IndexedSeries {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  Value& operator[](int i) {
    assert(i >= First && i <= Last);
    return values_[i - First];
  }
  const Value& operator[](int i) const {
    assert(i >= First && i <= Last);
    return values_[i - First];
  }

 private:
  std::array<Value, Last - First + 1> values_{};
};

}  // namespace spektralyse
