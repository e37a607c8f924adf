// The command line: what each option sets, and the refusal of everything else.

#include "render_options.h"

#include <gtest/gtest.h>

namespace spektralyse {
namespace {

using Arguments = std::vector<std::string>;

RenderRequest Accepted(const Arguments& arguments) {
  const ParsedArguments parsed = ParseRenderArguments(arguments);
  EXPECT_EQ(parsed.verdict, ArgumentsVerdict::kRender) << parsed.message;
  return parsed.request;
}

// What is not asked for is left as the start (or a loaded exercise) has it.
TEST(RenderOptions, NothingIsSetThatWasNotAskedFor) {
  const RenderRequest request = Accepted({"--png", "a.png"});
  EXPECT_FALSE(request.preset_index);
  EXPECT_FALSE(request.points);
  EXPECT_FALSE(request.period_index);
  EXPECT_FALSE(request.frequency_index);
  EXPECT_FALSE(request.linear_scale);
  EXPECT_FALSE(request.scheme);
  EXPECT_TRUE(request.load_files.empty());
  EXPECT_FALSE(request.table);
  EXPECT_EQ(request.png_file, "a.png");
  EXPECT_TRUE(request.svg_file.empty());
  EXPECT_TRUE(request.csv_file.empty());
}

TEST(RenderOptions, EveryOptionWithItsValue) {
  const RenderRequest request =
      Accepted({"--preset", "16", "--period=2.5", "--fmax", "0.25", "--scale", "db", "--scheme",
                "black", "--table", "--png", "p.png", "--svg=s.svg", "--csv", "c.csv"});
  EXPECT_EQ(request.preset_index, 15);
  EXPECT_EQ(kRenderPeriods[*request.period_index], 2.5L);
  EXPECT_EQ(kRenderFrequencies[*request.frequency_index], 0.25L);
  EXPECT_EQ(request.linear_scale, false);
  EXPECT_EQ(request.scheme, RenderScheme::kBlack);
  EXPECT_TRUE(request.table);
  EXPECT_EQ(request.svg_file, "s.svg");
  EXPECT_EQ(request.csv_file, "c.csv");
}

TEST(RenderOptions, ValuesAreReadAsTheWindowReadsNumbers) {
  EXPECT_EQ(kRenderPeriods[*Accepted({"--period", "10.0", "--csv", "c"}).period_index], 10.0L);
  EXPECT_EQ(kRenderPeriods[*Accepted({"--period", "35e-1", "--csv", "c"}).period_index], 3.5L);
  EXPECT_EQ(kRenderFrequencies[*Accepted({"--fmax", ".5", "--csv", "c"}).frequency_index], 0.5L);
  EXPECT_EQ(Accepted({"--scheme", "mono", "--csv", "c"}).scheme, RenderScheme::kMono);
}

TEST(RenderOptions, PointsAreSplitButLeftAsTyped) {
  const RenderRequest request = Accepted({"--points", "-0.5:0, 0.25:1e0,1:abc", "--csv", "c"});
  ASSERT_TRUE(request.points);
  ASSERT_EQ(request.points->size(), 3u);
  EXPECT_EQ((*request.points)[0].t, "-0.5");
  EXPECT_EQ((*request.points)[1].t, " 0.25");
  EXPECT_EQ((*request.points)[1].u, "1e0");
  // The window refuses "abc" with its own message.
  EXPECT_EQ((*request.points)[2].u, "abc");
}

TEST(RenderOptions, HelpWinsOverEverythingElse) {
  EXPECT_EQ(ParseRenderArguments({"--farbe", "--help"}).verdict, ArgumentsVerdict::kHelp);
  EXPECT_EQ(ParseRenderArguments({"-h"}).verdict, ArgumentsVerdict::kHelp);
  EXPECT_NE(RenderHelpText().find("--points"), std::string::npos);
}

struct RefusalCase {
  const char* name;
  Arguments arguments;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RenderOptionsRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RenderOptionsRefusal, SaysWhatIsWrong) {
  const ParsedArguments parsed = ParseRenderArguments(GetParam().arguments);
  EXPECT_EQ(parsed.verdict, ArgumentsVerdict::kRefused);
  EXPECT_NE(parsed.message.find(GetParam().message), std::string::npos) << parsed.message;
  EXPECT_NE(parsed.message.find("spektralyse-render --help"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOptionsRefusal,
    ::testing::Values(
        RefusalCase{"Unknown", {"--farbe", "rot"}, "Unbekannte Option \"--farbe\"."},
        RefusalCase{"Positional", {"bild.png"}, "Unbekannte Option \"bild.png\"."},
        RefusalCase{"SingleDash", {"-png", "a"}, "Unbekannte Option \"-png\"."},
        RefusalCase{"MissingValue", {"--png"}, "Zur Option --png fehlt der Wert."},
        RefusalCase{"EmptyValue", {"--png="}, "Zur Option --png fehlt der Wert."},
        RefusalCase{"OptionAsValue", {"--png", "--csv", "c"}, "Zur Option --png fehlt der Wert."},
        RefusalCase{"Repeated", {"--png", "a", "--png", "b"}, "--png ist mehrfach angegeben."},
        RefusalCase{"SwitchWithValue", {"--table=1"}, "--table nimmt keinen Wert."},
        RefusalCase{"PresetZero",
                    {"--preset", "0", "--csv", "c"},
                    "Ungültiger Wert \"0\" für --preset: erlaubt sind die Nummern 1 bis 16."},
        RefusalCase{"PresetTooLarge", {"--preset", "17", "--csv", "c"}, "\"17\" für --preset"},
        RefusalCase{"PresetNotANumber", {"--preset", "1a", "--csv", "c"}, "\"1a\" für --preset"},
        RefusalCase{"PeriodNotListed",
                    {"--period", "7", "--csv", "c"},
                    "\"7\" für --period: erlaubt sind 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10 (Sekunden)."},
        RefusalCase{"PeriodWithComma", {"--period", "2,5", "--csv", "c"}, "\"2,5\" für --period"},
        RefusalCase{"FrequencyNotListed",
                    {"--fmax", "3", "--csv", "c"},
                    "\"3\" für --fmax: erlaubt sind 0.25, 0.5, 1, 2, 5 (Hz)."},
        RefusalCase{"Scale", {"--scale", "log", "--csv", "c"}, "erlaubt sind lin und db."},
        RefusalCase{
            "Scheme", {"--scheme", "red", "--csv", "c"}, "erlaubt sind white, mono und black."},
        RefusalCase{"PointWithoutColon",
                    {"--points", "0:0,0.5,1:0", "--csv", "c"},
                    "Ungültige Stützstelle \"0.5\" in --points"},
        RefusalCase{"EmptyPoint",
                    {"--points", "0:0,,1:0", "--csv", "c"},
                    "Ungültige Stützstelle \"\" in --points"},
        RefusalCase{"OnePoint",
                    {"--points", "0:0", "--csv", "c"},
                    "--points enthält 1 Stützstellen; erlaubt sind 2 bis 20."},
        RefusalCase{"TwentyOnePoints",
                    {"--points",
                     "0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,0:0,"
                     "0:0,0:0",
                     "--csv", "c"},
                    "--points enthält 21 Stützstellen"},
        RefusalCase{"PresetAndPoints",
                    {"--preset", "2", "--points", "0:0,1:0", "--csv", "c"},
                    "nur eine der Optionen --preset und --points"},
        RefusalCase{"TableWithoutPeriod",
                    {"--table", "--png", "a"},
                    "Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode"},
        RefusalCase{"NoOutput", {"--preset", "3"}, "Keine Ausgabe gewählt"},
        RefusalCase{"SameFileTwice",
                    {"--png", "x", "--csv", "./x"},
                    "Die Datei \"x\" ist für zwei Ausgaben angegeben."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace spektralyse
