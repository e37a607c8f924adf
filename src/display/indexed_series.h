#pragma once

// A fixed array of extended values indexed First ... Last, as the sample
// stores number their entries (-200 ... 1000, -10 ... 50).

#include <array>
#include <cassert>

namespace spektralyse {

template <int First, int Last>
class IndexedSeries {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  long double& operator[](int i) {
    assert(i >= First && i <= Last);
    return values_[i - First];
  }
  long double operator[](int i) const {
    assert(i >= First && i <= Last);
    return values_[i - First];
  }
  void Fill(long double value) { values_.fill(value); }

 private:
  std::array<long double, Last - First + 1> values_{};
};

}  // namespace spektralyse
