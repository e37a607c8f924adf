// Exports of scopes, simulators and lab software (the fixtures in
// data/formats, written from each format's documented layout; what a
// correct import finds is in data/formats/expected.tsv): each opens with
// its columns named as the file names them, the right time base, the
// values in volts, and its pulse where the file has it.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise_files.h"
#include "measured_change_texts.h"
#include "measured_choice_texts.h"

namespace spektralyse {
namespace {

QString FormatsFolder() { return QStringLiteral(SPEKTRALYSE_FILE_DATA "/formats/"); }

// One row of expected.tsv, by its header's names.
struct Expected {
  QStringList header;
  QStringList cells;
  QString operator[](const char* name) const { return cells.value(header.indexOf(name)); }
  double Number(const char* name) const { return (*this)[name].toDouble(); }
};

std::vector<Expected> ExpectedRows() {
  QFile file(FormatsFolder() + QStringLiteral("expected.tsv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  std::vector<Expected> rows;
  const QStringList header = lines.value(0).split('\t');
  for (qsizetype i = 1; i < lines.size(); ++i) rows.push_back({header, lines[i].split('\t')});
  return rows;
}

class ExportFormatsTest : public ::testing::TestWithParam<Expected> {};

TEST_P(ExportFormatsTest, OpensWithItsColumnsTimeBaseAndPulse) {
  const Expected& row = GetParam();
  SCOPED_TRACE(row["file"].toStdString());
  const FileForOpening file = ReadFileForOpening(FormatsFolder() + row["file"]);
  ASSERT_TRUE(file.refused.empty()) << file.refused;
  ASSERT_TRUE(file.Measured());
  const MeasuredRecord& record = *file.record;

  const QStringList names = row["columns"].split('|');
  const QStringList exponents = row["unit_exponents"].split('|');
  ASSERT_EQ(record.columns.size(), static_cast<std::size_t>(names.size()));
  for (qsizetype k = 0; k < names.size(); ++k) {
    EXPECT_EQ(ColumnChoiceText(record, static_cast<std::size_t>(k)), names[k].toStdString());
    EXPECT_EQ(record.columns[static_cast<std::size_t>(k)].unit.power, exponents[k].toInt());
  }
  EXPECT_EQ(file.column, 0u);
  EXPECT_EQ(ColumnChoiceText(record, file.column), row["default_column"].toStdString());

  // The time base: every sample's time from the first to the last.
  EXPECT_EQ(record.samples, row["samples"].toULongLong());
  const ThinnedCurve& curve = record.columns[0].curve;
  const double last = row.Number("t_last_s");
  EXPECT_NEAR(curve.t.front(), row.Number("t_first_s"), 1e-9 * std::abs(last));
  EXPECT_NEAR(curve.t.back(), last, 1e-9 * std::abs(last));

  // The pulse of the first column, in volts: its base and its top (an RC
  // pulse's top is the level it tends to, which it stays below).
  const auto [lowest, highest] = std::minmax_element(curve.u.begin(), curve.u.end());
  const double base = row.Number("base_v");
  const double top = row.Number("top_v");
  EXPECT_NEAR(*lowest, base, 1e-6);
  if (row["shape"] == QStringLiteral("rc")) {
    EXPECT_LT(*highest, top);
    EXPECT_GT(*highest, base + 0.9 * (top - base));
  } else {
    EXPECT_NEAR(*highest, top, 1e-6);
  }
  // It reaches half its height where the file has it, within a sample: at
  // its start (a trapezoid's ramps are centred there), an RC pulse a time
  // constant's ln 2 later.
  const double spacing = (last - row.Number("t_first_s")) / (row.Number("samples") - 1);
  const auto rise = std::find_if(curve.u.begin(), curve.u.end(),
                                 [&](double u) { return u > base + 0.5 * (top - base) - 1e-9; });
  ASSERT_NE(rise, curve.u.end());
  const double delay =
      row["shape"] == QStringLiteral("rc") ? row.Number("edge_s") * std::log(2.0) : 0.0;
  EXPECT_NEAR(curve.t[static_cast<std::size_t>(rise - curve.u.begin())],
              row.Number("t_on_s") + delay, 1.01 * spacing);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExportFormatsTest, ::testing::ValuesIn(ExpectedRows()),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           QString name = info.param["file"];
                           name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), "_");
                           return name.toStdString();
                         });

// A record of microseconds is stretched, and shifted by as small a time,
// which the question names with its prefix and every digit.
TEST(ExportChangesTest, AStretchedRecordsShiftIsNamedExactly) {
  const FileForOpening file = ReadFileForOpening(FormatsFolder() + "rigol_ds1054z.csv");
  ASSERT_TRUE(file.refused.empty());
  EXPECT_EQ(MeasuredChangesQuestion("rigol_ds1054z.csv", file.changes),
            "Die Messwerte »rigol_ds1054z.csv« lassen sich nur geändert öffnen:\r– die Zeiten um "
            "-950 ns verschieben\r– die Zeiten mit 500000 malnehmen; die Frequenzachse damit mit "
            "dem umgekehrten Faktor 0.000002\r– die Spannungen mit 0.2 malnehmen\r– die 40 "
            "Messwerte auf 6 Stützstellen verringern (erlaubt sind höchstens 20;\r   die erste "
            "und die letzte bleiben), größte Abweichung von den Messwerten: 0 V\r\rSollen sie so "
            "geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.");
}

// A deep memory's export, far beyond what fits in memory as text: fed in
// pieces as a file is read, a million samples of two channels keep only
// their candidates, and the pulse opens reduced with its real time base.
TEST(DeepMemoryTest, AMillionSamplesOpenAsAStream) {
  constexpr int kSamples = 1'000'000;
  constexpr double kStart = -2e-3;
  constexpr double kIncrement = 4e-9;  // 4 ms in all
  FileReading reading("tief.csv");
  reading.Feed("X,CH1,CH2,Start,Increment,\nSequence,Volt,Volt,-2.000000e-03,4.000000e-09\n");
  std::string piece;
  for (int k = 0; k < kSamples; ++k) {
    // CH1: 2.5 V from 0 to 1 ms; CH2: a slow ramp.
    const double t = kStart + k * kIncrement;
    piece += std::to_string(k) + (t >= 0.0 && t < 1e-3 ? ",2.50e+00," : ",0.00e+00,") +
             std::to_string(k / 1000) + "e-03,\n";
    if (piece.size() > 65536) {
      reading.Feed(piece);
      piece.clear();
    }
  }
  reading.Feed(piece);
  FileForOpening file = reading.Finish();
  ASSERT_TRUE(file.refused.empty()) << file.refused;
  const MeasuredRecord& record = *file.record;
  EXPECT_EQ(record.samples, static_cast<std::size_t>(kSamples));
  ASSERT_EQ(record.columns.size(), 2u);
  const ThinnedCurve& curve = record.columns[0].curve;
  EXPECT_LE(curve.size(), 8u);  // the rectangle's corners and the ends
  EXPECT_DOUBLE_EQ(curve.t.back(), kStart + (kSamples - 1) * kIncrement);
  EXPECT_LE(record.columns[1].curve.size(), SampleThinning::kDefaultMostCandidates);

  // Opened: the rectangle alone, stretched from 4 ms to the program's 2 s.
  ASSERT_TRUE(ChooseMeasured(file, 0, {}));
  const MeasuredChanges& changes = file.changes;
  EXPECT_TRUE(changes.Reduced());
  EXPECT_LE(changes.points.size(), 6u);
  EXPECT_LT(changes.deviation, 1e-9L);
  EXPECT_EQ(changes.time_factor, 500.0L);
  EXPECT_NEAR(static_cast<double>(changes.Scale().time_scale_s), 2e-3, 1e-18);
}

}  // namespace
}  // namespace spektralyse
