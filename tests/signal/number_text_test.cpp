#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace spektralyse {
namespace {

struct FixedCase {
  long double value;
  int width;
  int decimals;
  const char* text;
};

TEST(NumberTextTest, FixedNotationPadsOnTheLeft) {
  const FixedCase cases[] = {
      {0.5L, 5, 3, "0.500"},      {0.333333L, 5, 3, "0.333"},
      {0.1L, 5, 3, "0.100"},      {5.5L, 4, 2, "5.50"},
      {45.0L, 5, 2, "45.00"},     {180.0L, 6, 2, "180.00"},
      {0.0L, 4, 2, "0.00"},       {3.0L, 6, 2, "  3.00"},
      {-2.5L, 7, 1, "   -2.5"},   {0.123456L, 0, 4, "0.1235"},
      {0.00004L, 0, 4, "0.0000"}, {1e20L, 0, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.text;
  }
}

TEST(NumberTextTest, ScientificNotationHasThreeExponentDigitsAndASign) {
  struct Case {
    long double value;
    int significant;
    const char* text;
  };
  const Case cases[] = {
      {1.0L, 3, "1.00E+000"},     {-1.0L, 3, "-1.00E+000"},
      {1e-10L, 3, "1.00E-010"},   {1e-6L, 3, "1.00E-006"},
      {0.5L, 6, "5.00000E-001"},  {0.0L, 6, "0.00000E+000"},
      {1.23456L, 3, "1.23E+000"}, {123456.0L, 6, "1.23456E+005"},
      {1e100L, 3, "1.00E+100"},   {0.318309886L, 6, "3.18310E-001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScientific(c.value, c.significant), c.text) << c.text;
  }
}

// The whole range of long double is written in full: with x87's and
// binary128's range the exponents have four digits (1.00E-4931, 1.00E+4932),
// with a double long double three.
TEST(NumberTextTest, ExtremeExponentsAreWrittenInFull) {
  using Limits = std::numeric_limits<long double>;
  for (int exponent : {Limits::min_exponent10, Limits::max_exponent10}) {
    const std::string expected =
        std::string("1.00E") + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    EXPECT_EQ(FormatScientific(std::pow(10.0L, exponent), 3), expected);
  }
}

// Every digit of the largest value in fixed notation: as many as its
// decimal exponent says, then the decimals.
TEST(NumberTextTest, FixedNotationOfTheLargestValue) {
  using Limits = std::numeric_limits<long double>;
  const std::string largest = FormatFixed(Limits::max(), 0, 2);
  const std::size_t integer_digits = Limits::max_exponent10 + 1;
  ASSERT_EQ(largest.size(), integer_digits + 3) << largest.substr(0, 40);
  EXPECT_EQ(largest.substr(integer_digits), ".00");
  // The leading digits are those the scientific notation rounds to.
  const std::string scientific = FormatScientific(Limits::max(), 6);  // d.ddddd
  EXPECT_EQ(largest.substr(0, 5), scientific.substr(0, 1) + scientific.substr(2, 4));
  EXPECT_EQ(FormatFixed(Limits::lowest(), 0, 2), "-" + largest);
}

TEST(NumberTextTest, SupportValuesAndCounts) {
  EXPECT_EQ(FormatSupportValue(0.0L), "+0.000");
  EXPECT_EQ(FormatSupportValue(-0.0L), "+0.000");
  EXPECT_EQ(FormatSupportValue(0.5L), "+0.5000");
  EXPECT_EQ(FormatSupportValue(-0.25L), "-0.2500");
  EXPECT_EQ(FormatSupportValue(1.0L), "+1.0000");
  EXPECT_EQ(FormatSupportValue(-1.0L), "-1.0000");
  EXPECT_EQ(FormatSupportValue(0.123456L), "+0.1235");
  EXPECT_EQ(FormatSupportValue(0.00004L), "+0.0000");
  EXPECT_EQ(FormatCount(8), "  8");
  EXPECT_EQ(FormatCount(12), "  12");
  EXPECT_EQ(FormatCount(0), "  0");
}

TEST(NumberTextTest, CommaBecomesPoint) {
  EXPECT_EQ(CommaToPoint("0,25"), "0.25");
  EXPECT_EQ(CommaToPoint("1,5x,"), "1.5x.");
}

struct ExtendedCase {
  const char* text;
  EntryStatus status;
  long double value;
};

TEST(NumberTextTest, ExtendedEntryGrammar) {
  const ExtendedCase cases[] = {
      {"1", EntryStatus::kOk, 1.0L},
      {"-1", EntryStatus::kOk, -1.0L},
      {"0.25", EntryStatus::kOk, 0.25L},
      {" 0.5", EntryStatus::kOk, 0.5L},
      {"   +0.5", EntryStatus::kOk, 0.5L},
      {".", EntryStatus::kOk, 0.0L},
      {"+.", EntryStatus::kOk, 0.0L},
      {"e3", EntryStatus::kOk, 0.0L},
      {"1e-1", EntryStatus::kOk, 0.1L},
      {"1E+2", EntryStatus::kOk, 100.0L},
      {"5.", EntryStatus::kOk, 5.0L},
      {".5", EntryStatus::kOk, 0.5L},
      {"0.123456", EntryStatus::kOk, 0.123456L},
      {"1.00001", EntryStatus::kOk, 1.00001L},
      {"1e-5000", EntryStatus::kOk, 0.0L},
      {"", EntryStatus::kInvalidCharacter, 0.0L},
      {"   ", EntryStatus::kInvalidCharacter, 0.0L},
      {"-", EntryStatus::kInvalidCharacter, 0.0L},
      {" +", EntryStatus::kInvalidCharacter, 0.0L},
      {"0.5 ", EntryStatus::kInvalidCharacter, 0.0L},
      {"1e", EntryStatus::kInvalidCharacter, 0.0L},
      {"1e+", EntryStatus::kInvalidCharacter, 0.0L},
      {"1.2.3", EntryStatus::kInvalidCharacter, 0.0L},
      {"1.5x", EntryStatus::kInvalidCharacter, 0.0L},
      {"0,25", EntryStatus::kInvalidCharacter, 0.0L},
      {"\t1", EntryStatus::kInvalidCharacter, 0.0L},
      {"--1", EntryStatus::kInvalidCharacter, 0.0L},
      {"1e5000", EntryStatus::kConversionFailed, 0.0L},
      {"-1e5000", EntryStatus::kConversionFailed, 0.0L},
  };
  for (const auto& c : cases) {
    const ExtendedEntry entry = ParseExtendedEntry(c.text);
    EXPECT_EQ(entry.status, c.status) << '"' << c.text << '"';
    if (c.status == EntryStatus::kOk) {
      EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    }
  }
}

// The conversion fails exactly past the largest power of ten of long double
// (1e4932 with x87's and binary128's range), for either sign.
TEST(NumberTextTest, ExtendedEntryAtTheEdgeOfTheRange) {
  const int largest = std::numeric_limits<long double>::max_exponent10;
  const std::string inside = "1e" + std::to_string(largest);
  const std::string outside = "1e" + std::to_string(largest + 1);
  const ExtendedEntry near_largest = ParseExtendedEntry(inside);
  EXPECT_EQ(near_largest.status, EntryStatus::kOk);
  EXPECT_GT(near_largest.value, std::numeric_limits<long double>::max() / 10);
  EXPECT_EQ(ParseExtendedEntry("-" + inside).status, EntryStatus::kOk);
  EXPECT_EQ(ParseExtendedEntry(outside).status, EntryStatus::kConversionFailed);
  EXPECT_EQ(ParseExtendedEntry("-" + outside).status, EntryStatus::kConversionFailed);
}

TEST(NumberTextTest, IntegerEntryGrammar) {
  struct Case {
    const char* text;
    EntryStatus status;
    std::int32_t value;
  };
  const Case cases[] = {
      {"  7", EntryStatus::kOk, 7},
      {"20", EntryStatus::kOk, 20},
      {"-3", EntryStatus::kOk, -3},
      {"+5", EntryStatus::kOk, 5},
      {"$A", EntryStatus::kOk, 10},
      {"0x14", EntryStatus::kOk, 20},
      {"X1f", EntryStatus::kOk, 31},
      {"x0", EntryStatus::kOk, 0},
      {"-$A", EntryStatus::kOk, -10},
      {"$FFFFFFFF", EntryStatus::kOk, -1},
      {"2147483647", EntryStatus::kOk, 2147483647},
      {"-2147483648", EntryStatus::kOk, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", EntryStatus::kInvalidCharacter, 0},
      {"99999999999999999999", EntryStatus::kInvalidCharacter, 0},
      {"$100000000", EntryStatus::kConversionFailed, 0},
      {"$FFFFFFFFFZ", EntryStatus::kInvalidCharacter, 0},
      {"", EntryStatus::kInvalidCharacter, 0},
      {"  ", EntryStatus::kInvalidCharacter, 0},
      {"-", EntryStatus::kInvalidCharacter, 0},
      {"2.5", EntryStatus::kInvalidCharacter, 0},
      {"2,5", EntryStatus::kInvalidCharacter, 0},
      {"7 ", EntryStatus::kInvalidCharacter, 0},
      {"$", EntryStatus::kInvalidCharacter, 0},
      {"0x", EntryStatus::kInvalidCharacter, 0},
      {"$G", EntryStatus::kInvalidCharacter, 0},
  };
  for (const auto& c : cases) {
    const IntegerEntry entry = ParseIntegerEntry(c.text);
    EXPECT_EQ(entry.status, c.status) << '"' << c.text << '"';
    if (c.status == EntryStatus::kOk) {
      EXPECT_EQ(entry.value, c.value) << '"' << c.text << '"';
    }
  }
}

// The program writes and reads '.' whatever the regional settings say.
TEST(NumberTextTest, IndependentOfACommaLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  EXPECT_EQ(FormatFixed(0.5L, 5, 3), "0.500");
  EXPECT_EQ(FormatScientific(0.5L, 6), "5.00000E-001");
  EXPECT_EQ(FormatSupportValue(0.25L), "+0.2500");
  EXPECT_EQ(ParseExtendedEntry("0.25").value, 0.25L);
  EXPECT_EQ(ParseExtendedEntry("0,25").status, EntryStatus::kInvalidCharacter);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace spektralyse
