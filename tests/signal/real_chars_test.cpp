// Real numbers written without to_chars (the browser's library has none for
// them) must read exactly as to_chars writes them.

#include "real_chars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>

namespace spektralyse {
namespace {

constexpr long double kValues[] = {
    0.0L,     -0.0L,         1.0L,    -1.0L,         0.1L,      0.5L,       2.5L,
    1e-4L,    -0.9995L,      0.9995L, 1.0L / 3.0L,   123456.789L, 1e30L,    -1e-30L,
    LDBL_MAX, LDBL_TRUE_MIN, LDBL_MIN, 3.141592653589793238462643383279L, 1e21L, 1e-7L};

TEST(RealCharsTest, PrintfTextsAreThoseOfToChars) {
  for (const long double value : kValues) {
    SCOPED_TRACE(testing::Message() << PrintfScientificChars(value, 25));
    for (const int decimals : {0, 1, 4, 6, 17, 20}) {
      EXPECT_EQ(PrintfScientificChars(value, decimals), ScientificChars(value, decimals));
      if (value < 1e25L && value > -1e25L) {
        EXPECT_EQ(PrintfFixedChars(value, decimals), FixedChars(value, decimals));
      }
    }
    EXPECT_EQ(PrintfShortestChars(value), ShortestChars(value));
  }
}

TEST(RealCharsTest, ShortestTextReadsBackExactly) {
  for (const long double value : kValues) {
    const std::string text = PrintfShortestChars(value);
    EXPECT_EQ(std::strtold(text.c_str(), nullptr), value) << text;
  }
}

}  // namespace
}  // namespace spektralyse
