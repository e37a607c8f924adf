// Measured points as real exports bring them (the fixtures in data/, made by
// data/make_fixtures.py): read, the question about their changes word for
// word, and what opens; every change named in one question.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise_files.h"
#include "measured_texts.h"

namespace spektralyse {
namespace {

QString Fixture(const char* name) {
  return QStringLiteral(SPEKTRALYSE_FILE_DATA "/") + QString::fromLatin1(name);
}

// The fixture read; a refusal fails the test.
FileForOpening Read(const char* name) {
  FileForOpening file = ReadFileForOpening(Fixture(name));
  EXPECT_EQ(file.refused, "");
  return file;
}

std::string Question(const char* name, const FileForOpening& file) {
  return MeasuredChangesQuestion(QString::fromLatin1(name), file.changes).toStdString();
}

// The points the session holds after opening what was read.
const SupportPoints& Opened(Session& session, const FileForOpening& file) {
  EXPECT_EQ(OpenIntoSession(session, file), "");
  return session.State().points;
}

struct Sample {
  double t;
  double u;
};

// The scope's samples, read here on their own: after the line "TIME,CH1",
// t and u apart by a comma.
std::vector<Sample> ScopeSamples() {
  QFile file(Fixture("oszilloskop.csv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<Sample> samples;
  bool data = false;
  while (!file.atEnd()) {
    const QList<QByteArray> cells = file.readLine().trimmed().split(',');
    if (data) samples.push_back({cells[0].toDouble(), cells[1].toDouble()});
    data = data || cells[0] == "TIME";
  }
  return samples;
}

// The value of the pulse opened at time t (no jumps in it).
double PulseAt(const SupportPoints& points, double t) {
  for (int k = 1; k < points.count; ++k) {
    const double t0 = static_cast<double>(points.t[k]);
    const double t1 = static_cast<double>(points.t[k + 1]);
    if (t >= t0 && t <= t1) {
      const double u0 = static_cast<double>(points.u[k]);
      return u0 + (t - t0) / (t1 - t0) * (static_cast<double>(points.u[k + 1]) - u0);
    }
  }
  ADD_FAILURE() << "t = " << t << " lies outside the pulse";
  return 0.0;
}

// 2,500 samples of a 3.2 V pulse on 0.1 V: the baseline goes, the voltages
// are scaled by 0.2, and 20 points are kept. The deviation the question
// names is checked here against the file's own samples.
TEST(MeasuredFixtures, AScopeExportIsReducedAfterOneQuestion) {
  const FileForOpening file = Read("oszilloskop.csv");
  ASSERT_TRUE(file.NeedsChanges());
  EXPECT_EQ(Question("oszilloskop.csv", file),
            "Die Messwerte »oszilloskop.csv« lassen sich nur geändert öffnen:\r– die Grundlinie "
            "von 0.1 V abziehen\r– die Spannungen mit 0.2 malnehmen\r– die 2500 Messwerte auf 20 "
            "Stützstellen verringern (erlaubt sind höchstens 20;\r   die erste und die letzte "
            "bleiben), größte Abweichung von den Messwerten: 0.027 V\r\rSollen sie so "
            "geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.");

  Session session;
  const SupportPoints& points = Opened(session, file);
  ASSERT_EQ(points.count, 20);
  EXPECT_EQ(points.t[1], -0.5L);
  EXPECT_EQ(points.t[20], 0.4996L);
  EXPECT_EQ(points.u[1], 0.0L);
  EXPECT_EQ(points.u[20], 0.0L);
  double largest = 0.0;
  for (const Sample& sample : ScopeSamples()) {
    const double fitted = (sample.u - 0.1) * 0.2;
    largest = std::max(largest, std::abs(fitted - PulseAt(points, sample.t)) / 0.2);
  }
  EXPECT_NEAR(largest, static_cast<double>(file.changes.deviation), 1e-9);
  EXPECT_EQ(ScopeSamples().size(), 2500u);
}

// Semicolons, decimal commas, a header of four lines and a separator at the
// end of each: points that fit open without a question, exactly as written.
TEST(MeasuredFixtures, AGermanSpreadsheetOpensAsItIs) {
  const FileForOpening file = Read("tabellenkalkulation.csv");
  EXPECT_FALSE(file.NeedsChanges());
  Session session;
  const SupportPoints& points = Opened(session, file);
  ASSERT_EQ(points.count, 8);
  const long double t[] = {-0.8L, -0.5L, -0.5L, 0.25L, 0.25L, 0.5L, 0.5L, 0.8L};
  const long double u[] = {0.0L, 0.0L, 0.75L, 0.75L, -0.25L, -0.25L, 0.0L, 0.0L};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(points.t[k], t[k - 1]) << k;
    EXPECT_EQ(points.u[k], u[k - 1]) << k;
  }
}

// ms and mV named in a comment, as a script writes them: converted exactly;
// 0 ... 1.5 s is shifted, and the last voltage gets its 0 V point.
TEST(MeasuredFixtures, MillisecondsAndMillivoltsAreConvertedAndShifted) {
  const FileForOpening file = Read("millisekunden.txt");
  EXPECT_EQ(Question("millisekunden.txt", file),
            "Die Messwerte »millisekunden.txt« lassen sich nur geändert öffnen:\r– die Zeiten um "
            "-0.75 s verschieben\r– am Ende eine Stützstelle mit 0 V anfügen\r\rSollen sie so "
            "geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.");
  Session session;
  const SupportPoints& points = Opened(session, file);
  ASSERT_EQ(points.count, 17);
  EXPECT_EQ(points.t[1], -0.75L);
  EXPECT_EQ(points.t[9], 0.05L);
  EXPECT_EQ(points.u[8], 0.7758L);  // "775.8" mV, as typed
  EXPECT_EQ(points.t[16], 0.75L);
  EXPECT_EQ(points.u[16], 0.0142L);
  EXPECT_EQ(points.t[17], 0.75L);
  EXPECT_EQ(points.u[17], 0.0L);
}

// Every change of a fit in one question, in the order they are applied;
// the time scale says what it does to the frequency axis.
TEST(MeasuredFixtures, OneQuestionNamesEveryChange) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("logger.csv"));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("Zeit [s];U [V]\n0;0,3\n1000;5\n2500;0,35\n");
  out.close();
  const FileForOpening file = ReadFileForOpening(path);
  const std::string list =
      "\r– die Zeiten um -1250 s verschieben\r– die Zeiten mit 0.0005 malnehmen; die "
      "Frequenzachse damit mit dem umgekehrten Faktor 2000\r– die Grundlinie von 0.325 V "
      "abziehen\r– die Spannungen mit 0.2 malnehmen\r– am Anfang und am Ende je eine "
      "Stützstelle mit 0 V anfügen";
  EXPECT_EQ(MeasuredChangesQuestion(QStringLiteral("logger.csv"), file.changes).toStdString(),
            "Die Messwerte »logger.csv« lassen sich nur geändert öffnen:" + list +
                "\r\rSollen sie so geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.");
  EXPECT_EQ(MeasuredChangesRefusal(QStringLiteral("logger.csv"), file.changes).toStdString(),
            "Die Messwerte »logger.csv« lassen sich nur geändert öffnen. Mit --fit werden sie "
            "ohne Rückfrage so geändert:" +
                list);
  Session session;
  const SupportPoints& points = Opened(session, file);
  ASSERT_EQ(points.count, 5);
  EXPECT_EQ(points.t[1], -0.625L);
  EXPECT_EQ(points.u[2], -0.005L);
  EXPECT_EQ(points.t[3], -0.125L);
  EXPECT_EQ(points.u[3], 0.935L);
  EXPECT_EQ(points.u[4], 0.005L);
}

}  // namespace
}  // namespace spektralyse
