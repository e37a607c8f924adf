// Real numbers written without to_chars (the browser's library has none for
// them) must read exactly as to_chars writes them, for the format long
// double has here: x87's 80 bits natively, binary128 in the arm64 run.

#include "real_chars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace spektralyse {
namespace {

long double Read(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// Texts of 1 to 21 significant digits at sizes from tiny to huge, of both
// signs, the numbers of 17 and 18 digits that a slope's points and typed
// entries give, subnormals, the ends of the range, powers of two and of
// ten, large integers, and ties of the fixed and scientific roundings.
std::vector<long double> EdgeValues() {
  std::vector<long double> values;
  const std::string digits = "123456789012345678901";
  for (std::size_t count = 1; count <= digits.size(); ++count) {
    for (const char* exponent : {"e-300", "e-20", "e-5", "e-1", "e0", "e3", "e17", "e25", "e300"}) {
      const long double value = Read("0." + digits.substr(0, count) + exponent);
      values.insert(values.end(), {value, -value});
    }
  }
  // Near the ends of the range, where a text takes thousands of digits.
  for (const std::size_t count : {1, 17, 21}) {
    for (const char* exponent : {"e-4940", "e4900"}) {
      values.push_back(Read("0." + digits.substr(0, count) + exponent));
    }
  }
  constexpr long double kMax = std::numeric_limits<long double>::max();
  constexpr long double kLowestNormal = std::numeric_limits<long double>::min();
  constexpr long double kLowest = std::numeric_limits<long double>::denorm_min();
  values.insert(values.end(), {0.12345678901234567L,
                               -0.123456789012345678L,
                               0.0L,
                               -0.0L,
                               1.0L,
                               -1.0L,
                               0.1L,
                               0.5L,
                               2.5L,
                               -2.5L,
                               0.125L,
                               0.375L,
                               1e-4L,
                               -0.9995L,
                               0.9995L,
                               1.0L / 3.0L,
                               123456.789L,
                               1e21L,
                               1e22L,
                               1e23L,
                               9.999999999999999999e22L,
                               1e-7L,
                               kMax,
                               -kMax,
                               std::nextafter(kMax, 0.0L),
                               kLowestNormal,
                               std::nextafter(kLowestNormal, 0.0L),
                               std::nextafter(kLowestNormal, 1.0L),
                               kLowest,
                               3 * kLowest,
                               -kLowest,
                               std::ldexp(1.0L, 66),
                               std::ldexp(1.0L, 66) + 8192.0L,
                               123456789012345678901.0L,
                               std::ldexp(1.0L, 200),
                               std::ldexp(1.0L, -200),
                               std::ldexp(1.0L, -16000),
                               std::ldexp(1.0L, 16383),
                               static_cast<long double>(0.1),
                               4.9e-324L});
  return values;
}

// Random significands at random sizes, mostly those the program meets,
// some over the whole range.
std::vector<long double> RandomValues() {
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> usual(-120, 120);
  std::uniform_int_distribution<int> any(std::numeric_limits<long double>::min_exponent - 60,
                                         std::numeric_limits<long double>::max_exponent - 1);
  std::vector<long double> values;
  for (int k = 0; k < 3000; ++k) {
    const long double significand = std::ldexp(static_cast<long double>(bits(random)), -64) +
                                    std::ldexp(static_cast<long double>(bits(random)), -128);
    const int exponent = k % 30 == 0 ? any(random) : usual(random);
    values.push_back((k % 2 ? -1 : 1) * std::ldexp(0.5L + significand / 2, exponent));
  }
  return values;
}

#if defined(__cpp_lib_to_chars)

TEST(RealCharsTest, ExpandedTextsAreThoseOfToChars) {
  for (const long double value : EdgeValues()) {
    SCOPED_TRACE(ShortestChars(value));
    for (const int decimals : {0, 1, 2, 3, 4, 6, 16, 17, 20, 21, 35, 40}) {
      EXPECT_EQ(ExpandedScientificChars(value, decimals), ScientificChars(value, decimals))
          << decimals;
      EXPECT_EQ(ExpandedFixedChars(value, decimals), FixedChars(value, decimals)) << decimals;
    }
    EXPECT_EQ(ExpandedShortestChars(value), ShortestChars(value));
  }
  // The measured points' changes write a double out in full.
  for (const double value : {0.1, -1e-300, 4.9e-324, 1e300, 0.15}) {
    EXPECT_EQ(ExpandedFixedChars(value, 1100), FixedChars(value, 1100)) << value;
  }
}

TEST(RealCharsTest, ExpandedTextsOfRandomValuesAreThoseOfToChars) {
  int round = 0;
  for (const long double value : RandomValues()) {
    const int decimals = round++ % 41;
    ASSERT_EQ(ExpandedShortestChars(value), ShortestChars(value));
    ASSERT_EQ(ExpandedScientificChars(value, decimals), ScientificChars(value, decimals))
        << ShortestChars(value);
    if (std::fabs(value) < 1e40L) {
      ASSERT_EQ(ExpandedFixedChars(value, decimals), FixedChars(value, decimals))
          << ShortestChars(value);
    }
  }
}

// A double's own shortest text (the page writes opened measured points so),
// as to_chars writes it: 5e-04, not the 0.0005 of printf's %g.
TEST(RealCharsTest, ExpandedTextsOfDoublesAreThoseOfToChars) {
  std::mt19937_64 random(17);
  std::vector<double> values = {5e-4,
                                0.1,
                                2.5,
                                1e21,
                                1e22,
                                123456789.0,
                                -4.9e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                1e-7};
  for (int k = 0; k < 20000; ++k) {
    double value = 0.0;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const double value : values) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    ASSERT_EQ(ExpandedShortestChars(value), std::string(buffer, end));
  }
}

#endif

TEST(RealCharsTest, NonFiniteValuesAreNamed) {
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(ExpandedShortestChars(kInfinity), "inf");
  EXPECT_EQ(ExpandedFixedChars(-kInfinity, 3), "-inf");
  EXPECT_EQ(ExpandedScientificChars(std::numeric_limits<long double>::quiet_NaN(), 2), "nan");
}

TEST(RealCharsTest, ShortestTextReadsBackExactly) {
  for (const auto& values : {EdgeValues(), RandomValues()}) {
    for (const long double value : values) {
      const std::string text = ExpandedShortestChars(value);
      ASSERT_EQ(Read(text), value) << text;
      ASSERT_EQ(std::signbit(Read(text)), std::signbit(value)) << text;
    }
  }
}

}  // namespace
}  // namespace spektralyse
