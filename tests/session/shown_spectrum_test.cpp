// The display rules on top of the exact U(f).

#include "shown_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spektralyse {
namespace {

TEST(ShownSpectrumTest, TinyPartsAreZeroAfterTheMagnitudeIsTaken) {
  const ShownSample shown = ShowSpectrum({-5e-7L, 5e-7L}, true);
  EXPECT_EQ(shown.re, 0.0L);
  EXPECT_FALSE(std::signbit(shown.re));
  EXPECT_EQ(shown.phase, 0.0L);
  EXPECT_GT(shown.magnitude, 7e-7L);
  EXPECT_NEAR(ShowSpectrum({0.0L, 0.0L}, false).magnitude, -120.0L, 1e-15L);
}

}  // namespace
}  // namespace spektralyse
