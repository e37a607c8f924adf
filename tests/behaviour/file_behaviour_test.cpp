// Opening and saving driven without a toolkit: the file's bytes given, the
// name to save under and the writing answered by a script.

#include "file_behaviour.h"

#include <gtest/gtest.h>

#include <deque>

#include "exercise_file.h"
#include "form_fixture.h"
#include "measured_change_texts.h"
#include "step_texts.h"

namespace spektralyse {
namespace {

constexpr const char* kTask =
    "format = 1\ntitle = \"Stufe\"\ntask = \"Wo liegt die Nullstelle?\"\n"
    "[signal]\npoints = [[-0.5, 0], [-0.5, 1], [0.2, 1], [0.2, 0.5], [0.6, 0.5], [0.6, 0]]\n";
// Seconds from the logger's start and a baseline: opened only shifted,
// scaled and with zeros at both ends.
constexpr const char* kLogger = "Zeit [s];U [V]\n0;0,3\n1000;5\n2500;0,35\n";

class ScriptedFiles final : public ExerciseFiles {
 public:
  std::string ChooseSaveName(const std::string& suggested) override {
    suggestions.push_back(suggested);
    return chosen;
  }
  std::string Write(const std::string& path, const std::string& text) override {
    written.push_back({path, text});
    return failure;
  }
  std::string chosen;   // empty: the user cancels
  std::string failure;  // what writing answers
  std::vector<std::string> suggestions;
  std::vector<std::pair<std::string, std::string>> written;
};

class FileBehaviourTest : public FormTest {
 protected:
  bool Open(const std::string& path, const std::string& text) {
    return files_.OpenFile(FileFromText(path, text));
  }
  // Changes point 2's voltage: points the session has not saved.
  void EditPoints() {
    ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 2}, "0.7"));
    ASSERT_TRUE(history_.Modified());
  }

  ScriptedFiles writer_;
  FileBehaviour files_{session_, form_, dialogs_, history_, writer_};
};

TEST_F(FileBehaviourTest, AnExerciseOpensAsOneStepAndShowsItsTask) {
  EXPECT_TRUE(Open("/kurs/stufe.spk", kTask));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.tasks_shown,
            (std::vector<ExerciseTexts>{{"Stufe", "Wo liegt die Nullstelle?"}}));
  EXPECT_EQ(session_.State().points.count, 6);
  EXPECT_EQ(session_.State().file.path, "/kurs/stufe.spk");
  EXPECT_TRUE(session_.State().file.exercise);
  EXPECT_EQ(history_.UndoName(), "Datei öffnen");
  // "Aufgabe anzeigen" shows it again.
  files_.ShowTask();
  EXPECT_EQ(dialogs_.tasks_shown.size(), 2u);
}

TEST_F(FileBehaviourTest, AnExerciseWithoutTaskShowsNone) {
  // Named as no exercise, an exercise still by its content; a byte-order
  // mark before it is no part of it.
  EXPECT_TRUE(Open("uebung.txt",
                   "\xEF\xBB\xBF"
                   "format = 1\n[signal]\npoints = [[-1, 0], [0, 1], [1, 0]]\n"));
  EXPECT_TRUE(dialogs_.tasks_shown.empty());
  EXPECT_TRUE(session_.State().file.exercise);
  EXPECT_EQ(session_.State().points.count, 3);
}

// Refused for its form, its size or the session's rules: the message, and
// the session as it was, with no step to undo.
TEST_F(FileBehaviourTest, ARefusedFileShowsWhyAndChangesNothing) {
  struct Case {
    FileForOpening file;
    const char* message;
  };
  const Case cases[] = {
      {FileFromText("kurs/a.spk", "format = 2\n[signal]\npreset = 1\n"),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 1, »format«: Die Version 2 kennt "
       "dieses Programm nicht; es liest die Version 1."},
      {FileFromText("a.spk", "format = 1\n[signal]\npoints = [[0, 0.5], [1, 0]]\n"),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, »signal.points«:\rDie erste "
       "Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r"},
      {FileFromText("m.csv", "t;u\n0;0\n1;1\nx;y\n"),
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 4, Spalte 1: »x« ist keine Zahl."},
      {UnreadableFile("gross.csv", ReadProblem::kTooLarge, kLargestFile + 1),
       "Die Datei »gross.csv« lässt sich nicht öffnen.\r\rSie ist zu groß (536 870 913 Bytes; "
       "höchstens 536 870 912)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dialogs_.shown.clear();
    const SessionState before = session_.State();
    EXPECT_FALSE(files_.OpenFile(c.file));
    EXPECT_EQ(dialogs_.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(session_.State(), before);
    EXPECT_FALSE(history_.CanUndo());
    EXPECT_TRUE(dialogs_.tasks_shown.empty());
  }
}

TEST_F(FileBehaviourTest, MeasuredPointsNeedingChangesOpenOnlyOnYes) {
  const SessionState before = session_.State();
  dialogs_.answers = {DialogAnswer::kNo};
  EXPECT_FALSE(Open("/messung/logger.csv", kLogger));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].starts_with(
      "Die Messwerte »logger.csv« lassen sich nur geändert öffnen:\r– die Zeiten um -1250 s "
      "verschieben"));
  EXPECT_EQ(session_.State(), before);
  EXPECT_FALSE(history_.CanUndo());

  dialogs_.answers = {DialogAnswer::kYes};
  EXPECT_TRUE(Open("/messung/logger.csv", kLogger));
  EXPECT_EQ(session_.State().points.count, 5);
  EXPECT_FALSE(session_.State().file.exercise);
  EXPECT_EQ(history_.UndoName(), "Datei öffnen");
  // Measured points as written open unasked.
  dialogs_.shown.clear();
  EXPECT_TRUE(Open("m.csv", "-0.5;0\n0;1\n0.5;0\n"));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(session_.State().points.count, 3);
}

// Unsaved points are asked about before the file is even read: cancel
// keeps them, discard lets the file replace them.
TEST_F(FileBehaviourTest, UnsavedPointsAreAskedAboutBeforeReading) {
  EditPoints();
  const SessionState edited = session_.State();
  int reads = 0;
  const auto read = [&] {
    ++reads;
    return FileFromText("/kurs/stufe.spk", kTask);
  };
  dialogs_.answers = {DialogAnswer::kCancel};
  EXPECT_FALSE(files_.OpenFile("/kurs/stufe.spk", read));
  EXPECT_EQ(dialogs_.shown,
            std::vector<std::string>{
                "Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\r"
                "Sollen sie gespeichert werden, bevor die Datei »stufe.spk« sie ersetzt?"});
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(session_.State(), edited);

  dialogs_.answers = {DialogAnswer::kDiscard};
  EXPECT_TRUE(files_.OpenFile("/kurs/stufe.spk", read));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(session_.State().points.count, 6);
  EXPECT_FALSE(history_.Modified());
}

// Saving first, when asked, writes the points before the file replaces them.
TEST_F(FileBehaviourTest, UnsavedPointsSavedFirstWhenAsked) {
  EditPoints();
  writer_.chosen = "/kurs/geaendert.spk";
  dialogs_.answers = {DialogAnswer::kSave};
  EXPECT_TRUE(Open("/kurs/stufe.spk", kTask));
  ASSERT_EQ(writer_.written.size(), 1u);
  EXPECT_EQ(writer_.written[0].first, "/kurs/geaendert.spk");
  EXPECT_EQ(session_.State().file.path, "/kurs/stufe.spk");
}

TEST_F(FileBehaviourTest, SavingWritesTheExerciseAndMarksItSaved) {
  EditPoints();
  writer_.chosen = "/kurs/neu.spk";
  EXPECT_TRUE(files_.Save());
  // Without a file, "Speichern" asks for a name, suggesting none.
  EXPECT_EQ(writer_.suggestions, std::vector<std::string>{""});
  ASSERT_EQ(writer_.written.size(), 1u);
  const ReadExercise read = ParseExerciseText(writer_.written[0].second);
  ASSERT_TRUE(read.verdict.ok());
  EXPECT_EQ(read.exercise.points[1].u, "0.7");
  EXPECT_EQ(session_.State().file.path, "/kurs/neu.spk");
  EXPECT_FALSE(history_.Modified());
  // Then to the same file, unasked.
  EXPECT_TRUE(files_.Save());
  EXPECT_EQ(writer_.suggestions.size(), 1u);
  EXPECT_EQ(writer_.written.size(), 2u);
  EXPECT_EQ(writer_.written[1].first, "/kurs/neu.spk");
}

TEST_F(FileBehaviourTest, AFailedWriteIsShownAndLeavesThePointsUnsaved) {
  EditPoints();
  writer_.chosen = "/voll/neu.spk";
  writer_.failure = "Die Datei ließ sich nicht schreiben.";
  EXPECT_FALSE(files_.SaveAs());
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{writer_.failure});
  EXPECT_TRUE(history_.Modified());
  EXPECT_TRUE(session_.State().file.path.empty());
}

// Refused before a name is asked for, which would be asked in vain.
TEST_F(FileBehaviourTest, PointsBreakingARuleAreRefusedBeforeANameIsAsked) {
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 1}, "0.5"));
  writer_.chosen = "/kurs/falsch.spk";
  for (const bool save_as : {false, true}) {
    dialogs_.shown.clear();
    EXPECT_FALSE(save_as ? files_.SaveAs() : files_.Save());
    EXPECT_TRUE(writer_.suggestions.empty());
    EXPECT_TRUE(writer_.written.empty());
    EXPECT_EQ(dialogs_.shown,
              std::vector<std::string>{
                  "Die Übung lässt sich nicht speichern: Die Stützstellen verletzen eine Regel, so "
                  "ließe sich die Datei nicht wieder öffnen.\r\rDie erste Stützstelle   m u s s   "
                  "die Spannung  u 1 = 0 V   haben !\r\r"});
    EXPECT_TRUE(history_.Modified());
  }
}

TEST_F(FileBehaviourTest, MeasuredPointsAreNeverSavedOverTheirFile) {
  ASSERT_TRUE(Open("/messung/puls.csv", "-0.5;0\n0;1\n0.5;0\n"));
  writer_.chosen = "/messung/puls.spk";
  EXPECT_TRUE(files_.Save());
  EXPECT_EQ(writer_.suggestions, std::vector<std::string>{"/messung/puls.spk"});
  ASSERT_EQ(writer_.written.size(), 1u);
  EXPECT_EQ(writer_.written[0].first, "/messung/puls.spk");
  EXPECT_TRUE(session_.State().file.exercise);
  // Cancelled: nothing written.
  writer_.chosen.clear();
  EXPECT_FALSE(files_.SaveAs());
  EXPECT_EQ(writer_.written.size(), 1u);
}

TEST(SuggestedSaveName, KeepsAnExerciseAndGivesMeasuredPointsTheirOwn) {
  struct Case {
    FileOrigin file;
    const char* suggested;
  };
  const Case cases[] = {
      {{}, ""},
      {{"/kurs/stufe.spk", true, {}}, "/kurs/stufe.spk"},
      {{"/kurs/uebung.txt", true, {}}, "/kurs/uebung.txt"},
      {{"/messung/puls.csv", false, {}}, "/messung/puls.spk"},
      {{"/messung/archiv.tar.csv", false, {}}, "/messung/archiv.tar.spk"},
      {{"/mess.werte/daten", false, {}}, "/mess.werte/daten.spk"},
      {{"puls.CSV", false, {}}, "puls.spk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestedSaveName(c.file), c.suggested) << c.file.path;
  }
}

TEST_F(FileBehaviourTest, EditingTheTaskIsOneStep) {
  ASSERT_TRUE(Open("/kurs/stufe.spk", kTask));
  const SessionState opened = session_.State();
  files_.EditTask();  // cancelled
  EXPECT_EQ(session_.State(), opened);
  dialogs_.task_edited = ExerciseTexts{"Stufe mit Sprung", "Warum?"};
  files_.EditTask();
  EXPECT_EQ(session_.State().title, "Stufe mit Sprung");
  EXPECT_EQ(session_.State().task, "Warum?");
  EXPECT_EQ(history_.UndoName(), "Aufgabe");
  history_.Undo();
  EXPECT_EQ(session_.State().title, "Stufe");
}

// A shift of 1/128 s lies exactly between two sixth decimals: it rounds
// away from zero as the desktop has always written it, not to the even
// digit printf chooses.
TEST(MeasuredChangeTexts, ATieRoundsAwayFromZero) {
  MeasuredChanges changes;
  changes.shift = -0.0078125L;
  changes.baseline = 1e-7L;
  changes.time_factor = 1e-7L;
  EXPECT_EQ(MeasuredChangesRefusal("m.csv", changes),
            "Die Messwerte »m.csv« lassen sich nur geändert öffnen. Mit --fit werden sie ohne "
            "Rückfrage so geändert:\r– die Zeiten um -0.007813 s verschieben\r– die Zeiten mit "
            "1e-07 malnehmen; die Frequenzachse damit mit dem umgekehrten Faktor 10000000\r– die "
            "Grundlinie von 0 V abziehen");
}

// The saved state is a position in the history: undoing and redoing across
// an opening and a save ends unchanged only where the save was made.
TEST_F(FileBehaviourTest, TheSavedStateIsAPositionInTheHistory) {
  ASSERT_TRUE(Open("/kurs/stufe.spk", kTask));
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 3}, "0.8"));
  ASSERT_TRUE(files_.Save());
  EXPECT_FALSE(history_.Modified());
  history_.Undo();
  history_.Undo();
  EXPECT_FALSE(history_.Modified());  // the start's preset: nothing of the user's
  history_.Redo();
  EXPECT_TRUE(history_.Modified());  // the file as opened, not as saved
  history_.Redo();
  EXPECT_FALSE(history_.Modified());
  history_.Undo();
  EXPECT_TRUE(history_.Modified());
  dialogs_.answers = {DialogAnswer::kCancel};
  EXPECT_FALSE(form_.CloseAllowed(files_.SaveAsked()));
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

// The first change after a save is a step of its own, even where it would
// have merged into the step before: undoing it gives the saved state back.
TEST_F(FileBehaviourTest, NoStepMergesIntoTheSavedOne) {
  ASSERT_TRUE(Open("/kurs/stufe.spk", kTask));
  const auto move = [&](long double u) {
    history_.Record(
        MoveStepText, [&] { return session_.MovePoint(4, 0.2L, u, Snap::kCoarse); }, 4);
  };
  move(0.6L);
  ASSERT_TRUE(files_.Save());
  move(0.7L);
  EXPECT_EQ(history_.Count(), 3u);
  history_.Undo();
  EXPECT_FALSE(history_.Modified());
}

// A value typed and not yet checked is taken before saving and closing, as
// leaving its edit takes it; refused, nothing is saved.
TEST_F(FileBehaviourTest, AValueTypedAndNotLeftIsTakenBeforeSaveAndClose) {
  ASSERT_TRUE(Open("/kurs/stufe.spk", kTask));
  focus_.typing = EditWithFocus{{Control::kVoltage, 2}, "0.3"};
  EXPECT_FALSE(history_.Modified());
  EXPECT_TRUE(form_.UnsavedWork());
  ASSERT_TRUE(files_.Save());
  ASSERT_EQ(writer_.written.size(), 1u);
  const ReadExercise saved = ParseExerciseText(writer_.written[0].second);
  EXPECT_EQ(saved.exercise.points[1].u, "0.3");
  EXPECT_FALSE(history_.Modified());

  focus_.typing = EditWithFocus{{Control::kTime, 2}, "-0.45"};
  EXPECT_TRUE(form_.UnsavedWork());
  dialogs_.answers = {DialogAnswer::kCancel};
  EXPECT_FALSE(form_.CloseAllowed(files_.SaveAsked()));
  EXPECT_EQ(session_.State().points.t[2], -0.45L);

  dialogs_.shown.clear();
  focus_.typing = EditWithFocus{{Control::kTime, 3}, "abc"};
  EXPECT_FALSE(files_.Save());
  EXPECT_EQ(writer_.written.size(), 1u);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0], "Ihre Eingabe   abc\renthält unzulässige Zeichen!");
  EXPECT_EQ(focus_.focused.back(), (ControlId{Control::kTime, 3}));
}

// An exercise is its pulse and its view: a period chosen after opening is
// a change to save, asked about as one; measured points and presets keep
// no view.
TEST_F(FileBehaviourTest, AViewChangedAfterOpeningAnExerciseCountsAsAChange) {
  ASSERT_TRUE(Open("/kurs/stufe.spk", kTask));
  form_.ListChosen(Control::kPeriodList, 2);
  EXPECT_TRUE(history_.Modified());
  form_.ListChosen(Control::kScale, 1);
  dialogs_.answers = {DialogAnswer::kDiscard};
  EXPECT_TRUE(form_.CloseAllowed(files_.SaveAsked()));
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  ASSERT_TRUE(files_.Save());
  const ReadExercise saved = ParseExerciseText(writer_.written.back().second);
  EXPECT_EQ(saved.exercise.period, 2);
  EXPECT_FALSE(saved.exercise.linear_scale);
  EXPECT_FALSE(history_.Modified());

  form_.ListChosen(Control::kPresetList, 3);
  form_.ListChosen(Control::kPeriodList, 1);
  EXPECT_FALSE(history_.Modified());
  // Undone, the preset gives back the exercise as saved.
  form_.Undo();
  EXPECT_EQ(session_.State().file.path, "/kurs/stufe.spk");
  EXPECT_FALSE(history_.Modified());
}

}  // namespace
}  // namespace spektralyse
