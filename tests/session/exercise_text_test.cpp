// The numbers an exercise is written with read back from its file to the
// same values, whatever their size; TOML refuses an integer beyond 64 bits.

#include <gtest/gtest.h>

#include <string>

#include "exercise.h"
#include "exercise_file.h"

namespace spektralyse {
namespace {

struct SizeCase {
  const char* name;
  long double value;
  const char* text;
};

class ExactTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ExactTextTest, AMeasurementsOffsetReadsBackFromItsFile) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(ExactText(c.value), c.text);
  Exercise exercise;
  exercise.preset = 1;
  exercise.measured.time_offset_s = c.value;
  exercise.measured.file = "messung.csv";
  const ReadExercise read = ParseExerciseText(ExerciseText(exercise));
  ASSERT_TRUE(read.verdict.ok()) << ExerciseText(exercise);
  EXPECT_EQ(read.exercise.measured, exercise.measured);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ExactTextTest,
    ::testing::Values(SizeCase{"WholeWithin64Bits", 0x1p63L - 1, "9223372036854775807"},
                      SizeCase{"TwoToThe63", 0x1p63L, "9223372036854775808.0"},
                      SizeCase{"NegativeTwoToThe63", -0x1p63L, "-9223372036854775808.0"},
                      SizeCase{"WholeOf20Digits", 38888500000036058220.0L,
                               "38888500000036058220.0"},
                      SizeCase{"ShorterWithAnExponent", 1e19L, "1e+19"},
                      SizeCase{"Fraction", -0.75L, "-0.75"}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spektralyse
