#include "entry_rules.h"

#include <gtest/gtest.h>

namespace spektralyse {
namespace {

struct ValueCase {
  const char* typed;
  EntryProblem problem;
  const char* text;  // as it is quoted back
  long double value;
};

// A time or voltage: commas read as points, -1 ... +1 inclusive, and the
// text quoted back with the points it was read with.
TEST(EntryRulesTest, ValueEntries) {
  const ValueCase cases[] = {
      {"0,25", EntryProblem::kNone, "0.25", 0.25L},
      {" +0.5", EntryProblem::kNone, " +0.5", 0.5L},
      {"-1", EntryProblem::kNone, "-1", -1.0L},
      {"1,0", EntryProblem::kNone, "1.0", 1.0L},
      {"1e-5000", EntryProblem::kNone, "1e-5000", 0.0L},
      {"1.0001", EntryProblem::kOutOfRange, "1.0001", 0.0L},
      {"-1,5", EntryProblem::kOutOfRange, "-1.5", 0.0L},
      {"1e300", EntryProblem::kOutOfRange, "1e300", 0.0L},
      {"1,5x", EntryProblem::kInvalidCharacter, "1.5x", 0.0L},
      {"0,2,5", EntryProblem::kInvalidCharacter, "0.2.5", 0.0L},
      {"", EntryProblem::kInvalidCharacter, "", 0.0L},
      {"1e5000", EntryProblem::kConversionFailed, "1e5000", 0.0L},
      {"-1e5000", EntryProblem::kConversionFailed, "-1e5000", 0.0L},
  };
  for (const ValueCase& c : cases) {
    const ValueEntry entry = CheckValueText(c.typed);
    EXPECT_EQ(entry.problem, c.problem) << '"' << c.typed << '"';
    EXPECT_EQ(entry.text, c.text) << '"' << c.typed << '"';
    EXPECT_EQ(entry.value, c.value) << '"' << c.typed << '"';
  }
}

struct CountCase {
  const char* typed;
  EntryProblem problem;
  int value;
};

// The number of points: 2 ... 20, decimal or hexadecimal, a comma is no
// decimal mark, and the text is quoted back as typed.
TEST(EntryRulesTest, CountEntries) {
  const CountCase cases[] = {
      {"  7", EntryProblem::kNone, 7},
      {"2", EntryProblem::kNone, 2},
      {"20", EntryProblem::kNone, 20},
      {"$14", EntryProblem::kNone, 20},
      {"1", EntryProblem::kOutOfRange, 0},
      {"21", EntryProblem::kOutOfRange, 0},
      {"-3", EntryProblem::kOutOfRange, 0},
      {"$FFFFFFFF", EntryProblem::kOutOfRange, 0},  // -1
      {"2147483647", EntryProblem::kOutOfRange, 0},
      {"2,5", EntryProblem::kInvalidCharacter, 0},
      {"2.5", EntryProblem::kInvalidCharacter, 0},
      {"", EntryProblem::kInvalidCharacter, 0},
      {"2147483648", EntryProblem::kInvalidCharacter, 0},
      {"$100000000", EntryProblem::kConversionFailed, 0},
  };
  for (const CountCase& c : cases) {
    const CountEntry entry = CheckCountText(c.typed);
    EXPECT_EQ(entry.problem, c.problem) << '"' << c.typed << '"';
    EXPECT_EQ(entry.text, c.typed) << '"' << c.typed << '"';
    EXPECT_EQ(entry.value, c.value) << '"' << c.typed << '"';
  }
}

}  // namespace
}  // namespace spektralyse
