// Saving into a file a teacher wrote: the comments, the key order and the
// untouched lines stay; only changed values are written anew. A layout the
// update cannot follow falls back to the whole file, which still reads back
// to the exercise saved.

#include "exercise_file_update.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exercise_fields.h"
#include "exercise_file.h"

namespace spektralyse {
namespace {

constexpr const char* kTeacher =
    "# Vorlesung 3: Rechteck\n"
    "format = 1   # nicht ändern\n"
    "title = \"Rechteck\"\n"
    "\n"
    "[signal]\n"
    "# die Flanken\n"
    "points = [\n"
    "  [-0.50, 0], [-0.50, 1],  # links\n"
    "  [0.5, 1], [0.5, 0],      # rechts\n"
    "]\n"
    "\n"
    "[view]\n"
    "scale = \"db\"   # logarithmisch\n"
    "period = 4\n";

Exercise Read(const std::string& text) {
  const ReadExercise read = ParseExerciseText(text);
  EXPECT_TRUE(read.verdict.ok()) << text;
  return read.exercise;
}

struct UpdateCase {
  const char* name;
  std::function<void(Exercise&)> change;
  std::function<std::string(std::string)> expected;  // from the teacher's text
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class ExerciseFileUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(ExerciseFileUpdateTest, OnlyTheChangedValueIsWritten) {
  Exercise exercise = Read(kTeacher);
  GetParam().change(exercise);
  const std::optional<std::string> updated = UpdatedExerciseText(kTeacher, exercise);
  ASSERT_TRUE(updated.has_value());
  EXPECT_EQ(*updated, GetParam().expected(kTeacher));
  EXPECT_TRUE(SameExercise(Read(*updated), exercise));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExerciseFileUpdateTest,
    ::testing::Values(
        UpdateCase{"Nothing", [](Exercise&) {}, [](std::string text) { return text; }},
        UpdateCase{"SameValueOtherSpelling", [](Exercise& e) { e.points[0].t = "-0.5"; },
                   [](std::string text) { return text; }},
        UpdateCase{"OneNumber", [](Exercise& e) { e.points[2].u = "0.25"; },
                   [](std::string text) { return Replaced(text, "[0.5, 1]", "[0.5, 0.25]"); }},
        UpdateCase{"TitleChanged", [](Exercise& e) { e.title = "Rechteck, \"breit\""; },
                   [](std::string text) {
                     // toml++ writes a literal string where no quote needs it.
                     return Replaced(text, "\"Rechteck\"", "'Rechteck, \"breit\"'");
                   }},
        UpdateCase{"TaskAddedAfterTheLastTopLevelKey",
                   [](Exercise& e) { e.task = "Halbieren Sie T."; },
                   [](std::string text) {
                     return Replaced(text, "title = \"Rechteck\"\n",
                                     "title = \"Rechteck\"\ntask = 'Halbieren Sie T.'\n");
                   }},
        UpdateCase{"PeriodGoneWithItsLine", [](Exercise& e) { e.period = kNoPeriod; },
                   [](std::string text) { return Replaced(text, "period = 4\n", ""); }},
        UpdateCase{"DefaultLeftOutStaysOut", [](Exercise& e) { e.linear_scale = true; },
                   [](std::string text) {
                     return Replaced(text, "\"db\"   # logarithmisch", "\"lin\"   # logarithmisch");
                   }},
        UpdateCase{"NewKeyAtTheEndOfItsSection",
                   [](Exercise& e) {
                     e.white_background = false;
                     e.table = true;
                   },
                   [](std::string text) { return text + "scheme = \"black\"\ntable = true\n"; }},
        UpdateCase{"AnotherNumberOfPointsRewritesTheList",
                   [](Exercise& e) {
                     e.points.insert(e.points.begin() + 2, {"0", "0.5", 0});
                   },
                   [](std::string text) {
                     return Replaced(text,
                                     "[\n  [-0.50, 0], [-0.50, 1],  # links\n"
                                     "  [0.5, 1], [0.5, 0],      # rechts\n]",
                                     "[\n  [-0.50, 0],\n  [-0.50, 1],\n  [0, 0.5],\n  [0.5, 1],\n"
                                     "  [0.5, 0],\n]");
                   }}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST(ExerciseFileUpdate, ASectionTheFileLacksIsAddedAtTheEnd) {
  const std::string text = "format = 1\n[signal]\npreset = 2\n";
  Exercise exercise = Read(text);
  exercise.period = 0;
  exercise.frequency_range = 0;
  EXPECT_EQ(UpdatedExerciseText(text, exercise),
            std::optional<std::string>(
                "format = 1\n[signal]\npreset = 2\n\n[view]\nperiod = 2\nfmax = 0.25\n"));
}

// A preset without points stays a preset: its points are the preset's.
TEST(ExerciseFileUpdate, APresetsOwnPointsStayUnwritten) {
  const std::string text = "format = 1\n[signal]\npreset = 2\n";
  Exercise exercise = Read(text);
  exercise.title = "Zwei";
  EXPECT_EQ(UpdatedExerciseText(text, exercise),
            std::optional<std::string>("format = 1\ntitle = 'Zwei'\n[signal]\npreset = 2\n"));
}

// Layouts the update does not follow: the whole file is written instead.
TEST(ExerciseFileUpdate, LayoutsItCannotFollowAreLeftToTheWholeFile) {
  for (const char* text : {
           "format = 1\nview = {period = 2}\n[signal]\npreset = 2\n",
           "format = 1\nsignal.preset = 2\n",
           "format = 1\n[signal]\npreset = 2\n[view]\nperiod = 2\nscale = \"lin\"; fmax = 5\n",
           "format = 1\n[signal]\npreset = 2\n[view]\nperiod = 2 \n  [view.x]\n",
           "kein TOML [",
       }) {
    Exercise exercise;
    exercise.points = {{"-0.5", "0"}, {"0", "1"}, {"0.5", "0"}};
    exercise.period = 3;
    EXPECT_FALSE(UpdatedExerciseText(text, exercise).has_value()) << text;
  }
}

TEST(ExerciseFileUpdate, AStateSavesThroughItsFileOrWhole) {
  SessionState state;
  state.points = {};
  state.points.count = 3;
  state.points.t[1] = -0.5L;
  state.points.t[3] = 0.5L;
  state.points.u[2] = 1.0L;
  EXPECT_EQ(ExerciseFileText(state), ExerciseText(ExerciseOf(state)));
  const std::string teacher =
      "# mein Kommentar\nformat = 1\n[signal]\npoints = [[-0.5, 0], [0, 1], [0.5, 0]]\n";
  state.file = {"uebung.spk", true, std::make_shared<const std::string>(teacher)};
  EXPECT_EQ(ExerciseFileText(state), teacher);
  // Measured points are never the layout of an exercise.
  state.file.exercise = false;
  EXPECT_EQ(ExerciseFileText(state), ExerciseText(ExerciseOf(state)));
}

}  // namespace
}  // namespace spektralyse
