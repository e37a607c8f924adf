// A saved exercise reopens to the identical drawing and numbers: every
// preset with a period, a scale and a colour state, and typed points with
// steps and equal times.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "atomic_file.h"
#include "exercise_file.h"
#include "exercise_files.h"
#include "presets.h"
#include "qimage_surface.h"
#include "saved_exercise.h"
#include "session.h"
#include "spectrum_csv.h"
#include "view_drawing.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

QImage Drawing(const SessionState& state) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  QImageSurface surface(image);
  DrawView(surface, ComputeView(state));
  return image;
}

// Saves the session to a file, opens the file in a fresh session and
// compares what both show.
void ExpectRoundTrip(Session& session, const QTemporaryDir& folder, const std::string& name) {
  SCOPED_TRACE(name);
  const QString path = folder.filePath(QString::fromStdString(name) + ".spk");
  ASSERT_EQ(SaveExercise(session, path.toStdString(), WriteTextAtomically), "");
  Session reopened;
  ASSERT_EQ(OpenIntoSession(reopened, ReadFileForOpening(path)), "");
  const SessionState& a = session.State();
  const SessionState& b = reopened.State();
  EXPECT_EQ(b.points, a.points);
  EXPECT_EQ(b.preset, a.preset);
  EXPECT_EQ(b.title, a.title);
  EXPECT_EQ(b.task, a.task);
  const View view_a = ComputeView(a);
  const View view_b = ComputeView(b);
  EXPECT_EQ(SpectrumCsv(view_b), SpectrumCsv(view_a));
  EXPECT_EQ(view_b.table, view_a.table);
  EXPECT_TRUE(Drawing(b) == Drawing(a));
}

TEST(ExerciseRoundTrip, EveryPresetWithItsView) {
  QTemporaryDir folder;
  for (int preset = 0; preset < kPresetCount; ++preset) {
    Session session;
    session.LoadPreset(preset);
    session.ChoosePeriod(preset % kPeriodChoiceCount);
    session.ChooseFrequencyRange(preset % kFrequencyRangeCount);
    session.ChooseScale(preset % 2);
    session.ChooseColors(preset % 3 != 2, preset % 3 != 1);
    if (preset % 4 == 0) session.ToggleTable();
    ExpectRoundTrip(session, folder, "preset" + std::to_string(preset + 1));
  }
}

TEST(ExerciseRoundTrip, TypedPointsWithStepsTitleAndTask) {
  QTemporaryDir folder;
  const char* times[] = {"-1", "-0.5", "-0.5", "-0.5", "1e-4", "0.1234567890123456789", "0.9"};
  const char* voltages[] = {"0", "0.3", "-1", "1", "0,25", "-0.0001", "0"};
  Session session;
  ASSERT_TRUE(session.SetCountFromText("7").accepted());
  for (int k = 1; k <= 7; ++k) {
    ASSERT_TRUE(session.SetTimeFromText(k, times[k - 1]).accepted());
    ASSERT_TRUE(session.SetVoltageFromText(k, voltages[k - 1]).accepted());
  }
  ASSERT_TRUE(session.Compute().ok());
  session.ChoosePeriod(2);
  ExpectRoundTrip(session, folder, "typed");

  // Title and task come back as they were, quotes, umlauts and lines included.
  Exercise exercise = ExerciseOf(session.State());
  exercise.title = "Sprünge \"und\" Stufen";
  exercise.task = "Zeile eins\nZeile zwei\t# kein Kommentar";
  Session titled;
  ASSERT_TRUE(titled.OpenExercise(exercise).ok());
  ExpectRoundTrip(titled, folder, "titled");
  EXPECT_EQ(ParseExerciseText(ExerciseText(exercise)).exercise.task, exercise.task);
}

}  // namespace
}  // namespace spektralyse
