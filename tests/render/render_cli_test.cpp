// spektralyse-render run as a user runs it: its files, its messages, its
// exit status, and no file at all when it refuses.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "consistency_rules.h"
#include "exercise_file.h"
#include "folder_test.h"
#include "main_window.h"
#include "message_texts.h"
#include "presets.h"
#include "spectrum_csv.h"
#include "window_pictures.h"

namespace spektralyse {
namespace {

struct Finished {
  int status = -1;
  QString out;
  QString err;
};

class RenderCliTest : public FolderTest {
 protected:
  // "{}" in an argument stands for the test's folder.
  Finished Render(const QStringList& arguments, const QProcessEnvironment& environment =
                                                    QProcessEnvironment::systemEnvironment()) {
    QStringList resolved;
    for (const QString& argument : arguments) {
      resolved << QString(argument).replace(QStringLiteral("{}"), folder_.path());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SPEKTRALYSE_RENDER), resolved);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }
};

TEST_F(RenderCliTest, StartUpImageIsTheWindowsOwnPixelForPixel) {
  const Finished run = Render({QStringLiteral("--png"), QStringLiteral("{}/start.png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage file(Path("start.png"));
  ASSERT_FALSE(file.isNull());

  UnseenDialogs dialogs;
  const UnseenScreen screen;
  MainWindow form(dialogs, screen);
  QCoreApplication::processEvents();
  const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(file.size(), window.size());
  EXPECT_TRUE(file.convertToFormat(QImage::Format_RGB32) == window);
}

TEST_F(RenderCliTest, NeedsNoDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  const Finished run =
      Render({QStringLiteral("--preset"), QStringLiteral("11"), QStringLiteral("--period"),
              QStringLiteral("4"), QStringLiteral("--table"), QStringLiteral("--png"),
              QStringLiteral("{}/a.png"), QStringLiteral("--svg"), QStringLiteral("{}/a.svg"),
              QStringLiteral("--csv"), QStringLiteral("{}/a.csv")},
             environment);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(Path("a.png")).size(), QSize(1018, 714));
  EXPECT_TRUE(Content("a.svg").startsWith("<?xml"));
  EXPECT_EQ(Entries().size(), 3);
}

// Numbers alone start no GUI application: a platform that does not exist
// does not matter, and neither does it for pictures, which are always drawn
// off-screen.
TEST_F(RenderCliTest, NeedsNoPlatform) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
  const QStringList view = {QStringLiteral("--preset"), QStringLiteral("3"),
                            QStringLiteral("--period"), QStringLiteral("4")};
  Finished run =
      Render(view + QStringList{QStringLiteral("--csv"), QStringLiteral("{}/x.csv")}, environment);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  Session session;
  session.LoadPreset(2);
  session.ChoosePeriod(4);
  EXPECT_EQ(Content("x.csv").toStdString(), SpectrumCsv(ComputeView(session.State())));
  run =
      Render(view + QStringList{QStringLiteral("--png"), QStringLiteral("{}/x.png")}, environment);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(Path("x.png")).size(), QSize(1018, 714));
}

// Where "Arial" is drawn in a typeface of other widths (here: a font
// configuration without any font), the pictures come with one warning that
// names the package to install; numbers alone need no font and none.
TEST_F(RenderCliTest, WarnsOnceWhereArialHasNoStandIn) {
  const QString pictures = QStringLiteral("--png {}/a.png --workshop-png {}/b.png");
  Finished run = Render(pictures.split(QLatin1Char(' ')));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains(QStringLiteral("fonts-liberation"))) << run.err.toStdString();

  Put("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + Path("cache").toUtf8() +
                        "</cachedir></fontconfig>\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), Path("fonts.conf"));
  run = Render(pictures.split(QLatin1Char(' ')), environment);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err.count(QStringLiteral("\nAbhilfe: das Paket fonts-liberation installieren\n")),
            1)
      << run.err.toStdString();
  run = Render({QStringLiteral("--csv"), QStringLiteral("{}/a.csv")}, environment);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains(QStringLiteral("fonts-liberation"))) << run.err.toStdString();
}

// The numbers of the file are the core's for the view the options ask for.
TEST_F(RenderCliTest, CsvIsTheCoresSpectrumOfTheRequestedView) {
  const Finished run =
      Render({QStringLiteral("--preset"), QStringLiteral("11"), QStringLiteral("--period"),
              QStringLiteral("2.5"), QStringLiteral("--fmax"), QStringLiteral("2"),
              QStringLiteral("--scale"), QStringLiteral("db"), QStringLiteral("--csv"),
              QStringLiteral("{}/zahlen.csv")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  Session session;
  session.LoadPreset(10);
  session.ChoosePeriod(1);
  session.ChooseFrequencyRange(3);
  session.ChooseScale(1);
  EXPECT_EQ(Content("zahlen.csv").toStdString(), SpectrumCsv(ComputeView(session.State())));
}

TEST_F(RenderCliTest, NamedFileIsReplacedAndNothingElse) {
  Put("bild.png", "alt");
  Put("notizen.txt", "bleibt");
  const Finished run = Render({QStringLiteral("--png"), QStringLiteral("{}/bild.png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_FALSE(QImage(Path("bild.png")).isNull());
  EXPECT_EQ(Content("notizen.txt"), "bleibt");
  EXPECT_EQ(Entries().size(), 2);
}

TEST_F(RenderCliTest, UnwritableFileIsReportedAndTheOthersAreWritten) {
  const Finished run = Render({QStringLiteral("--png"), QStringLiteral("{}/fehlt/bild.png"),
                               QStringLiteral("--csv"), QStringLiteral("{}/zahlen.csv")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("fehlt/bild.png\" kann nicht erstellt werden")))
      << run.err.toStdString();
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("zahlen.csv")});
}

TEST_F(RenderCliTest, HelpIsGerman) {
  const Finished run = Render({QStringLiteral("--help")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("Aufruf: spektralyse-render [OPTIONEN]")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("Stützstellen")));
}

// --save alone writes the state as an exercise and nothing else; loading it
// with --load gives the same numbers, and later options change single
// settings of it.
TEST_F(RenderCliTest, SaveAndLoadAnExercise) {
  const QStringList view = {QStringLiteral("--preset"), QStringLiteral("5"),
                            QStringLiteral("--period"), QStringLiteral("3"),
                            QStringLiteral("--scale"),  QStringLiteral("db")};
  Finished run = Render(view + QStringList{QStringLiteral("--save"), QStringLiteral("{}/u.spk")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("u.spk")});
  EXPECT_TRUE(Content("u.spk").contains("preset = 5"));

  run = Render(view + QStringList{QStringLiteral("--csv"), QStringLiteral("{}/direct.csv")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  run = Render({QStringLiteral("--load"), QStringLiteral("{}/u.spk"), QStringLiteral("--csv"),
                QStringLiteral("{}/loaded.csv")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(Content("loaded.csv"), Content("direct.csv"));

  run = Render({QStringLiteral("--load"), QStringLiteral("{}/u.spk"), QStringLiteral("--period"),
                QStringLiteral("8"), QStringLiteral("--scheme"), QStringLiteral("black"),
                QStringLiteral("--save"), QStringLiteral("{}/v.spk")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QByteArray changed = Content("v.spk");
  EXPECT_TRUE(changed.contains("period = 8"));
  EXPECT_TRUE(changed.contains("scale = \"db\""));
  EXPECT_TRUE(changed.contains("scheme = \"black\""));
}

// Several files, each drawn and computed into the folder under its own name.
TEST_F(RenderCliTest, BatchOfLoadedFiles) {
  Put("a.spk", "format = 1\n[signal]\npreset = 11\n[view]\nperiod = 4\n");
  Put("b.csv", "t;u\n-0,5;0\n0;1\n0,5;0\n");
  // The folder is made, with its parents.
  const Finished run = Render({QStringLiteral("--load"), QStringLiteral("{}/a.spk"),
                               QStringLiteral("--load"), QStringLiteral("{}/b.csv"),
                               QStringLiteral("--out-dir"), QStringLiteral("{}/kurs/folien")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QDir out(folder_.filePath(QStringLiteral("kurs/folien")));
  EXPECT_EQ(out.entryList(QDir::Files, QDir::Name),
            (QStringList{"a.csv", "a.png", "a.svg", "b.csv", "b.png", "b.svg"}));
  EXPECT_EQ(QImage(out.filePath(QStringLiteral("b.png"))).size(), QSize(1018, 714));
  QFile numbers(out.filePath(QStringLiteral("a.csv")));
  ASSERT_TRUE(numbers.open(QIODevice::ReadOnly));
  EXPECT_TRUE(numbers.readAll().contains("coefficient,50,"));
}

// One refused file of a batch: nothing is written for any of them.
TEST_F(RenderCliTest, ARefusedFileStopsTheWholeBatch) {
  Put("a.spk", "format = 1\n[signal]\npreset = 2\n");
  Put("b.spk", "format = 1\n[signal]\npoints = [[0, 0.5], [1, 0]]\n");
  const Finished run =
      Render({QStringLiteral("--load"), QStringLiteral("{}/a.spk"), QStringLiteral("--load"),
              QStringLiteral("{}/b.spk"), QStringLiteral("--out-dir"), QStringLiteral("{}")});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Übung »b.spk« lässt sich nicht öffnen.")))
      << run.err.toStdString();
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("a.spk"), QStringLiteral("b.spk")}));
}

// Measured points that fit only changed: refused without --fit, naming it
// and every change; with --fit changed unasked, as the window's "Ja" does.
TEST_F(RenderCliTest, MeasuredPointsAreChangedOnlyWithFit) {
  Put("logger.csv", "Zeit [s];U [V]\n0;0,3\n1000;5\n2500;0,35\n");
  Finished run = Render({QStringLiteral("--load"), QStringLiteral("{}/logger.csv"),
                         QStringLiteral("--save"), QStringLiteral("{}/logger.spk")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.toStdString(),
            "Die Messwerte »logger.csv« lassen sich nur geändert öffnen. Mit --fit werden sie "
            "ohne Rückfrage so geändert:\n– die Zeiten um -1250 s verschieben\n– die Zeiten mit "
            "0.0005 malnehmen; die Frequenzachse damit mit dem umgekehrten Faktor 2000\n– die "
            "Grundlinie von 0.325 V abziehen\n– die Spannungen mit 0.2 malnehmen\n– am Anfang "
            "und am Ende je eine Stützstelle mit 0 V anfügen\n");
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("logger.csv")});

  run = Render({QStringLiteral("--load"), QStringLiteral("{}/logger.csv"), QStringLiteral("--fit"),
                QStringLiteral("--save"), QStringLiteral("{}/logger.spk")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(Content("logger.spk")
                  .contains("  [-0.625, 0],\n  [-0.625, -0.005],\n  [-0.125, 0.935],\n  "
                            "[0.625, 0.005],\n  [0.625, 0],\n]"))
      << Content("logger.spk").toStdString();
}

// Every export of a scope, a simulator and a lab program opens with --fit,
// in its real units; of several columns the first, named on standard error.
TEST_F(RenderCliTest, EveryExportOpensWithFit) {
  const QDir formats(QStringLiteral(SPEKTRALYSE_FORMATS));
  const QStringList files =
      formats.entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QDir::Files);
  ASSERT_GE(files.size(), 10);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const Finished run =
        Render({QStringLiteral("--load"), formats.filePath(name), QStringLiteral("--fit"),
                QStringLiteral("--save"), QStringLiteral("{}/messung.spk")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray saved = Content("messung.spk");
    EXPECT_TRUE(saved.contains("[measured]\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("file = '" + name.toUtf8() + "'")) << saved.toStdString();
    // A scope's record of micro- or milliseconds, stretched into the
    // program's seconds (the lab program's 0.39 s fit as they are).
    if (!name.startsWith(QStringLiteral("cassy"))) {
      EXPECT_FALSE(saved.contains("time_scale_s = 1  #")) << saved.toStdString();
    }
    if (run.err.contains(QStringLiteral("wird die Spalte"))) {
      EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aus »") + name)) << run.err.toStdString();
    }
  }
  const Finished two =
      Render({QStringLiteral("--load"), formats.filePath("rigol_2ch.csv"), QStringLiteral("--fit"),
              QStringLiteral("--save"), QStringLiteral("{}/zwei.spk")});
  EXPECT_EQ(two.err.toStdString(),
            "Aus »rigol_2ch.csv« wird die Spalte »CH1« genommen (eine andere wählt --column).\n");
}

// --column by number or name; a name the file lacks is refused with the
// columns it has.
TEST_F(RenderCliTest, ColumnsByNumberOrName) {
  const QString file = QStringLiteral(SPEKTRALYSE_FORMATS "/picoscope_2ch.csv");
  for (const QString& column : {QStringLiteral("2"), QStringLiteral("Channel B")}) {
    const Finished run =
        Render({QStringLiteral("--load"), file, QStringLiteral("--column"), column,
                QStringLiteral("--fit"), QStringLiteral("--save"), QStringLiteral("{}/b.spk")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(Content("b.spk").contains("column = 'Channel B'"));
  }
  const Finished run =
      Render({QStringLiteral("--load"), file, QStringLiteral("--column"), QStringLiteral("CH3"),
              QStringLiteral("--fit"), QStringLiteral("--save"), QStringLiteral("{}/c.spk")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.toStdString(),
            "Die Messwerte »picoscope_2ch.csv« haben keine Spalte »CH3«. Sie haben: 1 »Channel "
            "A«, 2 »Channel B«.\n");
}

// A pulse train of ten periods: one period found and opened, or the time
// range asked for, in the file's own unit (its time column's ms here, or
// with a unit of its own); a range outside the record is refused.
TEST_F(RenderCliTest, APartOfALongRecord) {
  QByteArray train = "Time (ms),CH1 (V)\n";
  for (int k = 0; k <= 2000; ++k) {
    // 5 us a sample, 10 periods of 1 ms, each 2 V from 0.4 to 0.6 ms.
    const int sample = k % 200;
    train += QByteArray::number(k * 0.005, 'f', 3) +
             (sample >= 80 && sample < 120 ? ",2.0\n" : ",0.0\n");
  }
  Put("zug.csv", train);
  const auto saved_points = [&](const QStringList& choice) {
    const Finished run = Render(QStringList{QStringLiteral("--load"), QStringLiteral("{}/zug.csv"),
                                            QStringLiteral("--fit"), QStringLiteral("--save"),
                                            QStringLiteral("{}/teil.spk")} +
                                choice);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const ReadExercise read = ParseExerciseText(Content("teil.spk").toStdString());
    EXPECT_TRUE(read.verdict.ok());
    return read.exercise;
  };
  // One period: a single pulse in its middle, 1 ms stretched to 2 s.
  const Exercise period = saved_points({QStringLiteral("--period-of-record")});
  EXPECT_LE(period.points.size(), 6u);
  EXPECT_EQ(period.measured.time_scale_s, 0.0005L);
  // 2 ... 4 ms: two pulses.
  const Exercise range = saved_points({QStringLiteral("--from"), QStringLiteral("2"),
                                       QStringLiteral("--to"), QStringLiteral("4ms")});
  int tops = 0;
  for (const WrittenPoint& point : range.points) tops += point.u == "1";
  EXPECT_EQ(tops, 4);
  const Finished outside =
      Render({QStringLiteral("--load"), QStringLiteral("{}/zug.csv"), QStringLiteral("--from"),
              QStringLiteral("20"), QStringLiteral("--to"), QStringLiteral("30"),
              QStringLiteral("--fit"), QStringLiteral("--png"), QStringLiteral("{}/x.png")});
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.err.toStdString(),
            "»20 30« ist kein Zeitbereich der Aufzeichnung. Erwartet werden zwei Zahlen in ms, "
            "die erste kleiner als die zweite, zwischen 0 und 10.\n");
}

struct RefusalCase {
  const char* name;
  QStringList arguments;
  std::string message;  // as written to standard error, without the last line break
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The window's own message for points it refuses as a whole.
std::string RuleMessage(std::initializer_list<std::pair<long double, long double>> typed) {
  SupportPoints points;
  for (const auto& [t, u] : typed) {
    ++points.count;
    points.t[points.count] = t;
    points.u[points.count] = u;
  }
  return ConsistencyMessage(CheckSupportPoints(points)).toStdString();
}

// The window's own message for a refused entry.
std::string EntryRefusal(EntryProblem problem, const char* text) {
  return EntryMessage(problem, EntryKind::kValue, QString::fromUtf8(text)).toStdString();
}

std::string Lines(std::string message) {
  std::ranges::replace(message, '\r', '\n');
  return message;
}

QStringList Points(const char* list) {
  return {QStringLiteral("--points"),    QString::fromUtf8(list), QStringLiteral("--png"),
          QStringLiteral("{}/bild.png"), QStringLiteral("--csv"), QStringLiteral("{}/zahlen.csv")};
}

QStringList With(QStringList arguments) {
  return arguments << QStringLiteral("--png") << QStringLiteral("{}/bild.png")
                   << QStringLiteral("--csv") << QStringLiteral("{}/zahlen.csv");
}

class RenderCliRefusal : public RenderCliTest, public ::testing::WithParamInterface<RefusalCase> {};

// Whatever is refused: status 2, the message on standard error, and the
// folder as it was (an older file of an output's name included).
TEST_P(RenderCliRefusal, WritesNoFile) {
  Put("bild.png", "alt");
  const Finished run = Render(GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.contains(QString::fromStdString(GetParam().message + "\n")))
      << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("bild.png")});
  EXPECT_EQ(Content("bild.png"), "alt");
}

const std::string kHint = "\nHilfe: spektralyse-render --help";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCliRefusal,
    ::testing::Values(
        RefusalCase{"UnknownOption", With({QStringLiteral("--farbe")}),
                    "Unbekannte Option \"--farbe\"." + kHint},
        RefusalCase{
            "MissingValue",
            {QStringLiteral("--csv"), QStringLiteral("{}/zahlen.csv"), QStringLiteral("--png")},
            "Zur Option --png fehlt der Wert." + kHint},
        RefusalCase{
            "BadPreset", With({QStringLiteral("--preset"), QStringLiteral("17")}),
            "Ungültiger Wert \"17\" für --preset: erlaubt sind die Nummern 1 bis 16." + kHint},
        RefusalCase{
            "BadPeriod", With({QStringLiteral("--period"), QStringLiteral("7")}),
            "Ungültiger Wert \"7\" für --period: erlaubt sind 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10 "
            "(Sekunden)." +
                kHint},
        RefusalCase{
            "BadFrequency", With({QStringLiteral("--fmax"), QStringLiteral("0,5")}),
            "Ungültiger Wert \"0,5\" für --fmax: erlaubt sind 0.25, 0.5, 1, 2, 5 (Hz)." + kHint},
        RefusalCase{"BadScale", With({QStringLiteral("--scale"), QStringLiteral("log")}),
                    "Ungültiger Wert \"log\" für --scale: erlaubt sind lin und db." + kHint},
        RefusalCase{
            "BadScheme", With({QStringLiteral("--scheme"), QStringLiteral("rot")}),
            "Ungültiger Wert \"rot\" für --scheme: erlaubt sind white, mono und black." + kHint},
        RefusalCase{
            "TableWithoutPeriod", With({QStringLiteral("--table")}),
            "Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode (--period)." +
                kHint},
        RefusalCase{
            "NoOutput",
            {QStringLiteral("--preset"), QStringLiteral("2")},
            "Keine Ausgabe gewählt: bitte mindestens eine der Optionen --png, --svg, --csv, "
            "--save, "
            "--workshop-png, --workshop-svg, --readouts, --partial-sum-csv und --out-dir angeben." +
                kHint},
        RefusalCase{"SeveralLoadsWithoutFolder",
                    With({QStringLiteral("--load"), QStringLiteral("a.spk"),
                          QStringLiteral("--load"), QStringLiteral("b.spk")}),
                    "Mehrere Dateien mit --load nur zusammen mit --out-dir." + kHint},
        RefusalCase{"FolderWithoutLoad", With({QStringLiteral("--out-dir"), QStringLiteral("{}")}),
                    "--out-dir zeichnet die Dateien von --load: bitte mindestens eine Datei mit "
                    "--load angeben." +
                        kHint},
        RefusalCase{
            "FitWithoutLoad",
            With({QStringLiteral("--preset"), QStringLiteral("2"), QStringLiteral("--fit")}),
            "--fit passt Messwerte aus --load an: bitte eine Datei mit --load angeben." + kHint},
        RefusalCase{"MissingExercise",
                    With({QStringLiteral("--load"), QStringLiteral("{}/fehlt.spk")}),
                    "Die Datei »fehlt.spk« lässt sich nicht öffnen.\n\nSie ist nicht "
                    "vorhanden."},
        RefusalCase{"PresetAndPoints",
                    With({QStringLiteral("--preset"), QStringLiteral("2"),
                          QStringLiteral("--points"), QStringLiteral("0:0,1:0")}),
                    "Bitte nur eine der Optionen --preset und --points angeben." + kHint},
        RefusalCase{
            "PointWithoutColon", Points("0:0,0.5,1:0"),
            "Ungültige Stützstelle \"0.5\" in --points: erwartet wird t:u mit dem Punkt als "
            "Dezimalzeichen, z. B. --points \"-0.5:0,-0.5:1,0.5:1,0.5:0\"." +
                kHint},
        RefusalCase{"OnePoint", Points("0:0"),
                    "--points enthält 1 Stützstellen; erlaubt sind 2 bis 20." + kHint},
        RefusalCase{"NumberTooLarge", Points("0:0,1e99999:0"),
                    Lines(EntryRefusal(EntryProblem::kConversionFailed, "1e99999"))},
        RefusalCase{"InvalidCharacter", Points("0:0,0.5:1V,1:0"),
                    Lines(EntryRefusal(EntryProblem::kInvalidCharacter, "1V"))},
        RefusalCase{"CommaAsDecimalPoint", Points("0:0,0;5:1,1:0"),
                    Lines(EntryRefusal(EntryProblem::kInvalidCharacter, "0;5"))},
        RefusalCase{"TimeOutOfRange", Points("0:0,1.5:1,1:0"),
                    Lines(EntryRefusal(EntryProblem::kOutOfRange, "1.5"))},
        RefusalCase{"VoltageOutOfRange", Points("0:0,0.5:-1.001,1:0"),
                    Lines(EntryRefusal(EntryProblem::kOutOfRange, "-1.001"))},
        RefusalCase{"FirstVoltage", Points("0:1,1:0"), Lines(RuleMessage({{0, 1}, {1, 0}}))},
        RefusalCase{"LastVoltage", Points("0:0,0.5:1,1:0.5"),
                    Lines(RuleMessage({{0, 0}, {0.5L, 1}, {1, 0.5L}}))},
        RefusalCase{"TimeOrder", Points("0:0,0.5:1,0.25:1,1:0"),
                    Lines(RuleMessage({{0, 0}, {0.5L, 1}, {0.25L, 1}, {1, 0}}))},
        RefusalCase{"ZeroPair", Points("-1:0,0:0,0:0,1:0"),
                    Lines(RuleMessage({{-1, 0}, {0, 0}, {0, 0}, {1, 0}}))},
        RefusalCase{"IdenticalPair", Points("-1:0,0.5:1,0.5:1,1:0"),
                    Lines(RuleMessage({{-1, 0}, {0.5L, 1}, {0.5L, 1}, {1, 0}}))}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace spektralyse
