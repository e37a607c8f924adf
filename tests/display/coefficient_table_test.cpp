#include "coefficient_table.h"

#include <gtest/gtest.h>

#include <string>

#include "presets.h"
#include "recorded_redraw.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

constexpr int kPresetRectangleFrom0 = 12;  // "13 : Rechteck: dt = 1 s": 1 V from 0 s to 1 s
constexpr int kPeriod4s = 4;

std::string Blanks(int count) { return std::string(count, ' '); }

TEST(CoefficientTableTest, SetUpWritesTheHeadersAndRowNumbersOnly) {
  CoefficientTable table;
  SetUpCoefficientTable(table);
  EXPECT_EQ(table.Cell(0, 0), "       N");
  EXPECT_EQ(table.Cell(1, 0), "                Realteil   { C_N }");
  EXPECT_EQ(table.Cell(2, 0), "            Imaginärteil   { C_N }");
  EXPECT_EQ(table.Cell(3, 0), "                  Betrag   { C_N }");
  EXPECT_EQ(table.Cell(4, 0), "                Winkel   { C_N } / °");
  EXPECT_EQ(table.Cell(0, 1), "       0");
  EXPECT_EQ(table.Cell(0, 10), "       9");
  EXPECT_EQ(table.Cell(0, 11), "     10");
  EXPECT_EQ(table.Cell(0, 16), "     15");
  EXPECT_EQ(table.Cell(1, 1), "");
  EXPECT_EQ(table.Cell(4, 16), "");
}

struct ExpectedRow {
  int n;
  const char* re;
  const char* im;
  const char* magnitude;
  const char* angle;
};

// C_n = U(n / 4) / 4 with U(f) = exp(-j pi f) sin(pi f) / (pi f).
constexpr ExpectedRow kRectangleRows[] = {
    {0, "+2.50000E-001", "+0.00000E+000", "2.50000E-001", "    +0.00"},
    {1, "+1.59155E-001", "-1.59155E-001", "2.25079E-001", "  -45.00"},
    {2, "+0.00000E+000", "-1.59155E-001", "1.59155E-001", "  -90.00"},
    {3, "-5.30516E-002", "-5.30516E-002", "7.50264E-002", "-135.00"},
    {4, "+0.00000E+000", "+0.00000E+000", "0.00000E+000", "    +0.00"},
    {5, "+3.18310E-002", "-3.18310E-002", "4.50158E-002", "  -45.00"},
    {6, "+0.00000E+000", "-5.30516E-002", "5.30516E-002", "  -90.00"},
    {7, "-2.27364E-002", "-2.27364E-002", "3.21542E-002", "-135.00"},
};

class CoefficientTextsTest : public testing::TestWithParam<bool> {};

TEST_P(CoefficientTextsTest, ShowTheCoefficientsInVoltsOnEitherScale) {
  RecordedRedraw redraw(kPresetRectangleFrom0, 5.0L, GetParam());
  SetUpCoefficientTable(redraw.table);
  redraw.Run(kPeriod4s);
  const CoefficientTable& table = redraw.table;
  for (const ExpectedRow& row : kRectangleRows) {
    SCOPED_TRACE("n = " + std::to_string(row.n));
    EXPECT_EQ(table.Cell(1, row.n + 1), Blanks(17) + row.re);
    EXPECT_EQ(table.Cell(2, row.n + 1), Blanks(20) + row.im);
    EXPECT_EQ(table.Cell(3, row.n + 1), Blanks(20) + row.magnitude);
    EXPECT_EQ(table.Cell(4, row.n + 1), Blanks(22) + row.angle);
  }
  EXPECT_EQ(table.Cell(0, 16), "     15");
  EXPECT_EQ(table.Cell(3, 16).size(), 20u + 12u);
}

INSTANTIATE_TEST_SUITE_P(BothScales, CoefficientTextsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Linear" : "Decibel");
                         });

TEST(CoefficientTableTest, ANegativeAreaHasTheAngleOfAHalfTurn) {
  RecordedRedraw redraw(kPresetRectangleFrom0, 5.0L, true);
  for (int i = 1; i <= redraw.points.count; ++i) redraw.points.u[i] = -redraw.points.u[i];
  redraw.Run(kPeriod4s);
  EXPECT_EQ(redraw.table.Cell(1, 1), Blanks(17) + "-2.50000E-001");
  EXPECT_EQ(redraw.table.Cell(4, 1), Blanks(22) + "+180.00");
}

TEST(CoefficientTableTest, IsRefilledOnlyWhileAPeriodIsChosen) {
  RecordedRedraw redraw(kPresetRectangleFrom0, 5.0L, true);
  redraw.Run(kPeriod4s);
  const std::string before = redraw.table.Cell(1, 1);
  LoadPreset(redraw.points, 0);
  redraw.Run(kNoPeriod);
  EXPECT_EQ(redraw.table.Cell(1, 1), before);
  redraw.Run(0);
  EXPECT_NE(redraw.table.Cell(1, 1), before);
}

struct AngleTextCase {
  long double phase;
  const char* text;
};

class AngleTextTest : public testing::TestWithParam<AngleTextCase> {};

TEST_P(AngleTextTest, WidensTheNumberAndDropsBlanksAtTenAndAHundred) {
  EXPECT_EQ(AngleText(GetParam().phase), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, AngleTextTest,
    testing::Values(AngleTextCase{0.0L, "    +0.00"}, AngleTextCase{-5.5L, "    -5.50"},
                    AngleTextCase{9.99L, "    +9.99"}, AngleTextCase{10.0L, "  +10.00"},
                    AngleTextCase{45.0L, "  +45.00"}, AngleTextCase{-99.99L, "  -99.99"},
                    AngleTextCase{100.0L, "+100.00"}, AngleTextCase{180.0L, "+180.00"},
                    AngleTextCase{-179.5L, "-179.50"}));

}  // namespace
}  // namespace spektralyse
