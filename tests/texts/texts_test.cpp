// The German texts composed from the core's verdicts and lists, exactly as
// the user reads them.

#include <gtest/gtest.h>

#include <string>

#include "canvas_texts.h"
#include "control_texts.h"
#include "form_texts.h"
#include "message_texts.h"
#include "points_builder.h"
#include "presets.h"
#include "view_choices.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

struct MessageCase {
  const char* name;
  ConsistencyVerdict verdict;
  const char* message;
};

TEST(ConsistencyMessageTest, NamesTheRuleAndItsPoints) {
  const MessageCase cases[] = {
      {"first voltage",
       {ConsistencyRule::kFirstVoltage, 1},
       "Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r"},
      {"last voltage",
       {ConsistencyRule::kLastVoltage, 12},
       "Die letzte Stützstelle   m u s s   die Spannung  u 12 = 0 V   haben !\r\r"},
      {"time order",
       {ConsistencyRule::kTimeOrder, 3},
       "Die Zeiten müssen aufsteigend eingegeben werden !\r\rHier ist   t 3 > t 4\r"},
      {"zero pair",
       {ConsistencyRule::kZeroPair, 1},
       "Aufeinander folgende Stützwerte dürfen nicht Null sein !\r\rHier sind   t 1 = 0 ; u 1 = 0 "
       "  UND   t 2 = 0 ; u 2 = 0\r"},
      {"identical pair",
       {ConsistencyRule::kIdenticalPair, 7},
       "Stützstellen dürfen nicht identisch sein !\r\rHier sind t 7 = t 8  UND  u 7 = u 8\r"},
      {"no points",
       {ConsistencyRule::kNoPoints, 0},
       "Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !\r"},
      {"all rules hold", {ConsistencyRule::kNone, 0}, ""},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(ConsistencyMessage(c.verdict).toStdString(), c.message) << c.name;
  }
  // The message of a real check, end to end.
  const ConsistencyVerdict verdict = CheckSupportPoints(
      MakePoints({-1, -.8L, -.6L, -.4L, -.2L, 0.2L, 0.2L, 1}, {0, 1, 1, 1, 1, 0.4L, 0.4L, 0}));
  EXPECT_EQ(ConsistencyMessage(verdict).toStdString(),
            "Stützstellen dürfen nicht identisch sein !\r\rHier sind t 6 = t 7  UND  u 6 = u 7\r");
}

TEST(ListTextsTest, ItemsAsTheListsShowThem) {
  const char* presets[] = {"1 : Ger. Rechteck: dt = 1.999 s ",  "2 : Ger. Rechteck: dt = 1 s",
                           "3 : Ger. Rechteck: dt = 1/2 s",     "4 : Ger. Rechteck: dt = 1/4 s ",
                           "5 : Ung. Dreieck: dt = 2 s ",       "6 : Ung. Dreieck: dt = 1 s",
                           "7 : Ung. Trapez: dt = 2 s",         "8 : Ung. Trapez: dt = 1 s",
                           "9 : Ung. Sinusimpuls: dt = 2 s",    "10 : Ger. Dreieck: dt = 2 s",
                           "11 : 1-cos\u00b2 Impuls: dt = 2 s", "12 : Ger. Trapez: dt = 2 s",
                           "13 : Rechteck: dt = 1 s",           "14 : Dreieck: dt = 1 s",
                           "15 : Ger. Doppel-Rechteck",         "16 : Allgemeines Signal"};
  static_assert(std::size(presets) == kPresetCount);
  for (int i = 0; i < kPresetCount; ++i) EXPECT_EQ(PresetItem(i), presets[i]) << i;
  const char* periods[] = {"   2 s  ", "   2.5 s", "   3 s", "   3.5 s", "   4 s",
                           "   5 s",   "   6 s",   "   8 s", " 10 s  "};
  static_assert(std::size(periods) == kPeriodChoiceCount);
  for (int i = 0; i < kPeriodChoiceCount; ++i) {
    EXPECT_EQ(PeriodItem(i), periods[i]) << i;
  }
  const char* ranges[] = {"  f max = 0.25 Hz", "  f max = 0.5 Hz", "  f max = 1 Hz",
                          "  f max = 2 Hz", "  f max = 5 Hz"};
  static_assert(std::size(ranges) == kFrequencyRangeCount);
  for (int i = 0; i < kFrequencyRangeCount; ++i) {
    EXPECT_EQ(FrequencyItem(i), ranges[i]) << i;
  }
  EXPECT_EQ(ScaleItem(0), "linear ( 0 ... 1 )");
  EXPECT_EQ(ScaleItem(1), "log. ( -60 dB ... 0 dB )");
}

TEST(WindowTextsTest, TableHeadersAndPointLabels) {
  EXPECT_EQ(TableHeaderText(0), "       N");
  EXPECT_EQ(TableHeaderText(1), "                Realteil   { C_N }");
  EXPECT_EQ(TableHeaderText(2), "            Imaginärteil   { C_N }");
  EXPECT_EQ(TableHeaderText(3), "                  Betrag   { C_N }");
  EXPECT_EQ(TableHeaderText(4), "                Winkel   { C_N } / °");
  EXPECT_EQ(ControlText("LabelT1"), "t 1 = ");
  EXPECT_EQ(ControlText("LabelT20"), "t 20 =");
  EXPECT_EQ(ControlText("LabelU3"), "u 3 =");
}

TEST(CanvasTextsTest, TheBandsCaptions) {
  EXPECT_EQ(TitleBandText(),
            "EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN" + std::string(36, ' ') +
                "SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL");
  EXPECT_EQ(PeriodicPlotCaption(), "PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)");
  EXPECT_EQ(PeriodLabel(), "PERIODENDAUER T =");
  EXPECT_EQ(FundamentalFrequencyLabel(), "GRUNDFREQUENZ = ");
  EXPECT_EQ(FrequencyRangeLabel(), "MAX.-FREQUENZ");
  EXPECT_EQ(VoltageRangeLabel(), "Dargestellter Bereich : U min =");
}

}  // namespace
}  // namespace spektralyse
