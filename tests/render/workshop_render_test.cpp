// The renderer's workshop options: what they set, what they refuse (a
// German message, status 2, no file), and the files the built program
// writes: the pages as the workshop draws them, and the readouts and the
// partial sum as the session's numbers give them, without a display.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <string>
#include <vector>

#include "folder_test.h"
#include "render_options.h"
#include "session.h"
#include "view_choices.h"
#include "workshop_csv.h"
#include "workshop_pictures.h"
#include "workshop_readouts.h"
#include "workshop_registry.h"

namespace spektralyse {
namespace {

constexpr int kRectangle = 1;  // preset 2
constexpr int kPeriod4s = 4;

ParsedArguments Parse(const std::vector<std::string>& arguments) {
  return ParseRenderArguments(arguments);
}

TEST(WorkshopRenderOptions, EachOptionWithItsValueAndTheDefaults) {
  ParsedArguments parsed = Parse({"--readouts", "r.csv"});
  ASSERT_EQ(parsed.verdict, ArgumentsVerdict::kRender) << parsed.message;
  EXPECT_EQ(parsed.request.readouts_file, "r.csv");
  EXPECT_EQ(parsed.request.partial_sum_order, 10);
  EXPECT_FALSE(parsed.request.workshop_period);

  parsed =
      Parse({"--period", "4", "--workshop-png", "w.png", "--workshop-svg=w.svg", "--partial-sum",
             "200", "--workshop-period", "12.5e0", "--partial-sum-csv", "p.csv"});
  ASSERT_EQ(parsed.verdict, ArgumentsVerdict::kRender) << parsed.message;
  EXPECT_EQ(parsed.request.workshop_png_file, "w.png");
  EXPECT_EQ(parsed.request.workshop_svg_file, "w.svg");
  EXPECT_EQ(parsed.request.partial_sum_csv_file, "p.csv");
  EXPECT_EQ(parsed.request.partial_sum_order, 200);
  EXPECT_EQ(parsed.request.workshop_period, 12.5L);

  for (const char* edge : {"2", "200"}) {
    EXPECT_EQ(Parse({"--workshop-period", edge, "--readouts", "r"}).verdict,
              ArgumentsVerdict::kRender);
  }
  EXPECT_EQ(Parse({"--partial-sum", "0", "--readouts", "r"}).request.partial_sum_order, 0);
  // With an exercise loaded its period may serve; the run decides.
  EXPECT_EQ(Parse({"--load", "a.spk", "--partial-sum-csv", "p"}).verdict,
            ArgumentsVerdict::kRender);
}

struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class WorkshopRenderRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(WorkshopRenderRefusal, SaysWhyInGerman) {
  const ParsedArguments parsed = Parse(GetParam().arguments);
  EXPECT_EQ(parsed.verdict, ArgumentsVerdict::kRefused);
  EXPECT_EQ(parsed.message, GetParam().message + "\nHilfe: spektralyse-render --help");
}

const std::string kOrders = "\" für --partial-sum: erlaubt sind die ganzen Zahlen 0 bis 200.";
const std::string kPeriods = "\" für --workshop-period: erlaubt sind 2 bis 200 (Sekunden).";
const std::string kWorkshopChoicesOnly =
    "--partial-sum und --workshop-period ändern nur die Ausgaben der Werkstatt: bitte "
    "--workshop-png, --workshop-svg, --readouts oder --partial-sum-csv dazu angeben.";

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkshopRenderRefusal,
    ::testing::Values(
        Refusal{"OrderAbove",
                {"--partial-sum", "201", "--readouts", "r"},
                "Ungültiger Wert \"201" + kOrders},
        Refusal{"OrderNegative",
                {"--partial-sum=-1", "--readouts", "r"},
                "Ungültiger Wert \"-1" + kOrders},
        Refusal{"OrderNotWhole",
                {"--partial-sum", "2.5", "--readouts", "r"},
                "Ungültiger Wert \"2.5" + kOrders},
        Refusal{"OrderNoNumber",
                {"--partial-sum", "zehn", "--readouts", "r"},
                "Ungültiger Wert \"zehn" + kOrders},
        Refusal{"PeriodBelow",
                {"--workshop-period", "1.999", "--readouts", "r"},
                "Ungültiger Wert \"1.999" + kPeriods},
        Refusal{"PeriodAbove",
                {"--workshop-period", "200.001", "--readouts", "r"},
                "Ungültiger Wert \"200.001" + kPeriods},
        Refusal{"PeriodComma",
                {"--workshop-period", "2,5", "--readouts", "r"},
                "Ungültiger Wert \"2,5" + kPeriods},
        Refusal{"PartialSumWithoutPeriod",
                {"--preset", "2", "--partial-sum-csv", "p.csv"},
                "Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode "
                "(--period)."},
        Refusal{"SameFileTwice",
                {"--period", "4", "--csv", "x.csv", "--partial-sum-csv", "./x.csv"},
                "Die Datei \"x.csv\" ist für zwei Ausgaben angegeben."},
        Refusal{"WithOutDir",
                {"--load", "a.spk", "--out-dir", "f", "--workshop-png", "w.png"},
                "Mit --out-dir entstehen PNG, SVG und CSV zu jeder Datei von selbst: bitte nicht "
                "zugleich --png, --svg, --csv, --save, --workshop-png, --workshop-svg, "
                "--readouts oder --partial-sum-csv angeben."},
        Refusal{"Repeated",
                {"--readouts", "a", "--readouts", "b"},
                "Die Option --readouts ist mehrfach angegeben."},
        // Choices of the workshop that no output asked for would change nothing.
        Refusal{"OrderWithoutWorkshopOutput",
                {"--preset", "2", "--partial-sum", "25", "--png", "a.png"},
                kWorkshopChoicesOnly},
        Refusal{"PeriodWithoutWorkshopOutput",
                {"--workshop-period", "20", "--csv", "a.csv"},
                kWorkshopChoicesOnly},
        Refusal{"OrderInABatch",
                {"--load", "a.spk", "--out-dir", "f", "--partial-sum", "5"},
                kWorkshopChoicesOnly},
        // One page by its name: the page checks its parameters.
        Refusal{"UnknownPage",
                {"--page", "teilsummen", "--page-csv", "p.csv"},
                "Die Werkstatt hat keine Seite \"teilsummen\" (--page); sie hat partial-sums, "
                "series, energy."},
        Refusal{
            "PageParameterOutOfRange",
            {"--page", "partial-sums", "--set", "order=201", "--page-csv", "p.csv"},
            "Ungültiger Wert \"201\" für --set order: erlaubt sind die ganzen Zahlen 0 bis 200."},
        Refusal{"UnknownPageParameter",
                {"--page", "series", "--set", "order=5", "--page-csv", "p.csv"},
                "Die Werkstatt-Seite series hat keinen Parameter order; sie hat period, lines."},
        Refusal{"PageWithoutParameters",
                {"--page", "energy", "--set", "order=5", "--page-readouts", "r.csv"},
                "Die Werkstatt-Seite energy hat keine Parameter (--set order)."},
        Refusal{"SetWithoutEquals",
                {"--page", "series", "--set", "period", "--page-csv", "p.csv"},
                "--set erwartet NAME=WERT, nicht \"period\"."},
        Refusal{"SetWithoutPage",
                {"--set", "order=5", "--csv", "a.csv"},
                "--set gehört zu einer Seite der Werkstatt: bitte --page NAME dazu angeben."},
        Refusal{"PageOutputWithoutPage",
                {"--page-png", "p.png"},
                "--page-... gehört zu einer Seite der Werkstatt: bitte --page NAME dazu angeben."},
        Refusal{"PageWithoutOutput",
                {"--page", "energy", "--csv", "a.csv"},
                "--page allein schreibt nichts: bitte --page-png, --page-svg, --page-csv, "
                "--page-spectrum-csv oder --page-readouts dazu angeben."},
        Refusal{"PageFileTwice",
                {"--page", "energy", "--page-png", "x.png", "--png", "x.png"},
                "Die Datei \"x.png\" ist für zwei Ausgaben angegeben."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

struct Finished {
  int status = -1;
  QString out;
  QString err;
};

class WorkshopRenderCli : public FolderTest {
 protected:
  // "{}" in an argument stands for the test's folder.
  Finished Render(const QStringList& arguments, const QString& platform = QString()) {
    QStringList resolved;
    for (const QString& argument : arguments) {
      resolved << QString(argument).replace(QStringLiteral("{}"), folder_.path());
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SPEKTRALYSE_RENDER), resolved);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  // The rectangle repeated every 4 s, as --preset 2 --period 4 asks for it.
  static SessionState RectangleEvery4s() {
    Session session;
    session.LoadPreset(kRectangle);
    session.ChoosePeriod(kPeriod4s);
    return session.State();
  }
};

// The numbers start no GUI application: a platform that does not exist
// does not matter.
TEST_F(WorkshopRenderCli, ReadoutsAndPartialSumAreTheSessionsNumbers) {
  const Finished run = Render({"--preset", "2", "--period", "4", "--partial-sum", "25",
                               "--readouts", "{}/r.csv", "--partial-sum-csv", "{}/p.csv"},
                              QStringLiteral("nonexistent"));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const SessionState state = RectangleEvery4s();
  EXPECT_EQ(Content("r.csv").toStdString(), ReadoutsCsv(ComputeWorkshopReadouts(state, 25)));
  EXPECT_EQ(Content("r.csv").count('\n'), 10);
  const PreparedSignal signal = PrepareSignal(state.points);
  EXPECT_EQ(Content("p.csv").toStdString(),
            PartialSumCsv(signal, ComputeFourierSeries(signal, 4.0L, 25)));
  EXPECT_TRUE(Content("p.csv").startsWith("t_s,up_v,partial_v\n"));
  EXPECT_EQ(Content("p.csv").count('\n'), 4002);
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("p.csv"), QStringLiteral("r.csv")}));
}

TEST_F(WorkshopRenderCli, ReadoutsWithoutAPeriodHaveThePulsesRowsOnly) {
  const Finished run = Render({"--preset", "2", "--readouts", "{}/r.csv"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QList<QByteArray> lines = Content("r.csv").split('\n');
  ASSERT_EQ(lines.size(), 6);  // header, four rows, the empty rest
  EXPECT_TRUE(lines[1].startsWith("energy,1.00000000000000000000E+000,V^2*s"));
  EXPECT_TRUE(lines[4].startsWith("bandwidth_99,"));
}

// The picture is the workshop's own drawing of the three pages, pixel for
// pixel, with N and page 2's T as asked; the SVG is vectors of the same.
TEST_F(WorkshopRenderCli, PicturesAreTheWorkshopsPages) {
  const Finished run =
      Render({"--preset", "2", "--period", "4", "--partial-sum", "40", "--workshop-period", "50",
              "--workshop-png", "{}/w.png", "--workshop-svg", "{}/w.svg"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage file(Path("w.png"));
  ASSERT_EQ(file.size(), QSize(1000, 1680));
  WorkshopChoices choices;
  choices.order = 40;
  choices.line_period = 50.0L;
  EXPECT_TRUE(file.convertToFormat(QImage::Format_RGB32) ==
              WorkshopImage(RectangleEvery4s(), choices));
  EXPECT_FALSE(file.convertToFormat(QImage::Format_RGB32) ==
               WorkshopImage(RectangleEvery4s(), WorkshopChoices{}));
  const QByteArray svg = Content("w.svg");
  EXPECT_TRUE(svg.startsWith("<?xml"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 1000 1680\""));
  EXPECT_EQ(Entries().size(), 2);
}

// An exercise without a period has no partial sum: nothing is written.
TEST_F(WorkshopRenderCli, LoadedExerciseWithoutPeriodWritesNoPartialSum) {
  Put("a.spk", "format = 1\n[signal]\npreset = 2\n");
  const Finished run =
      Render({"--load", "{}/a.spk", "--readouts", "{}/r.csv", "--partial-sum-csv", "{}/p.csv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral(
      "Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode (--period).")))
      << run.err.toStdString();
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("a.spk")});
}

TEST_F(WorkshopRenderCli, RefusalWritesNoFile) {
  const Finished run = Render({"--preset", "2", "--partial-sum", "300", "--readouts", "{}/r.csv",
                               "--workshop-png", "{}/w.png"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.contains(QStringLiteral("--partial-sum")));
  EXPECT_TRUE(Entries().isEmpty());
}

// A page by its name writes what the page itself computes, with its
// parameters set; its numbers need no display.
TEST_F(WorkshopRenderCli, APageWritesItsOwnNumbers) {
  const Finished run = Render({"--preset", "2", "--period", "4", "--page", "partial-sums", "--set",
                               "order=25", "--set", "harmonic=3", "--page-csv", "{}/p.csv",
                               "--page-spectrum-csv", "{}/c.csv", "--page-readouts", "{}/r.csv"},
                              QStringLiteral("nonexistent"));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const SessionState state = RectangleEvery4s();
  const PreparedSignal signal = PrepareSignal(state.points);
  const FourierSeries series = ComputeFourierSeries(signal, 4.0L, 25);
  EXPECT_EQ(Content("p.csv").toStdString(), PartialSumCsv(signal, series));
  EXPECT_EQ(Content("c.csv").toStdString(), CoefficientsCsv(series));
  EXPECT_EQ(Content("c.csv").count('\n'), 27);
  const QList<QByteArray> readouts = Content("r.csv").split('\n');
  ASSERT_EQ(readouts.size(), 11);
  EXPECT_EQ(readouts[2], "order,2.50000000000000000000E+001,1");
  // The rows the workshop's readouts of N = 25 have too are theirs.
  int shared = 0;
  for (const QByteArray& row :
       QByteArray::fromStdString(ReadoutsCsv(ComputeWorkshopReadouts(state, 25))).split('\n')) {
    if (row.startsWith("power,") || row.startsWith("partial_power") ||
        row.startsWith("overshoot")) {
      EXPECT_TRUE(readouts.contains(row)) << row.toStdString();
      ++shared;
    }
  }
  EXPECT_EQ(shared, 5);
}

TEST_F(WorkshopRenderCli, APageWithoutSuchNumbersWritesNothing) {
  const Finished run = Render({"--preset", "2", "--page", "energy", "--page-readouts", "{}/r.csv",
                               "--page-csv", "{}/p.csv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.contains(
      QStringLiteral("Die Werkstatt-Seite energy hat keine Zahlen für --page-csv.")))
      << run.err.toStdString();
  EXPECT_TRUE(Entries().isEmpty());
}

// The page's picture is its drawing in the workshop at the picture's size.
TEST_F(WorkshopRenderCli, APagesPictureIsItsDrawing) {
  const Finished run =
      Render({"--preset", "2", "--period", "4", "--page", "series", "--set", "period=50", "--set",
              "lines=alone", "--page-png", "{}/s.png", "--page-svg", "{}/s.svg"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage file = QImage(Path("s.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(file.size(), QSize(1000, 560));
  std::unique_ptr<WorkshopPagePlugin> page = MakeWorkshopPage("series");
  ASSERT_EQ(page->Set("period", "50"), "");
  ASSERT_EQ(page->Set("lines", "alone"), "");
  EXPECT_TRUE(file == PageImage(RectangleEvery4s(), *page));
  EXPECT_FALSE(file == PageImage(RectangleEvery4s(), *MakeWorkshopPage("series")));
  EXPECT_TRUE(Content("s.svg").contains("viewBox=\"0 0 1000 560\""));
}

TEST_F(WorkshopRenderCli, HelpListsTheWorkshopsOptions) {
  const Finished run = Render({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--workshop-png",  "--workshop-svg",
                             "--partial-sum ",  "--workshop-period",
                             "--readouts",      "--partial-sum-csv",
                             "--page NAME",     "--set NAME=WERT",
                             "--page-png",      "--page-svg",
                             "--page-csv",      "--page-spectrum-csv",
                             "--page-readouts", "  partial-sums (Teilsummen)\n",
                             "    order ",      "    harmonic ",
                             "  series (",      "    period ",
                             "    lines ",      "  energy ("}) {
    EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
  }
}

}  // namespace
}  // namespace spektralyse
