// Exercises in the window: the menu's entries and their shortcuts, the
// question before unsaved points are replaced, the task shown once, the
// caption naming the file, files dropped onto the window, and saving.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>

#include "consistency_rules.h"
#include "exercise_fields.h"
#include "exercise_file.h"
#include "exercise_files.h"
#include "window_fixture.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

constexpr const char* kTask =
    "format = 1\ntitle = \"Stufe\"\ntask = \"Wo liegt die erste Nullstelle?\"\n"
    "[signal]\npoints = [[-0.5, 0], [-0.5, 1], [0.2, 1], [0.2, 0.5], [0.6, 0.5], [0.6, 0]]\n"
    "[view]\nperiod = 4\n";

class FilesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    form_.reset();
    form_ = std::make_unique<MainWindow>(dialogs_, screen_, QStringLiteral("."), &files_);
    session_ = &form_->session();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  QString Put(const char* name, const QByteArray& content) {
    const QString path = folder_.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(form_.get(), key, modifiers);
  }

  ScriptedFileDialogs files_;
  QTemporaryDir folder_;
};

TEST_F(FilesWindowTest, TheMenuOffersOpenSaveAndSaveAs) {
  const QList<QAction*> actions = form_->actions();
  ASSERT_GE(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Öffnen …");
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(actions[1]->text(), "Speichern");
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(actions[2]->text(), "Speichern unter …");
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  // Without a file the caption is the program's own.
  EXPECT_EQ(Caption(), WindowCaption());
}

TEST_F(FilesWindowTest, OpeningShowsTheExerciseAndItsTaskOnce) {
  files_.names = {Put("stufe.spk", kTask)};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kInformation);
  EXPECT_EQ(dialogs_.shown[0].text, "Stufe\r\rWo liegt die erste Nullstelle?");
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  EXPECT_EQ(Edit("Enstuetz")->text(), "  6");
  EXPECT_EQ(Edit("Eu4")->text(), "+0.5000");
  EXPECT_EQ(Combo("CB_T")->currentText(), "   4 s");
  EXPECT_TRUE(Drawn());
  // Drawing again shows no task.
  Choose("CB_fmax", Qt::Key_Up);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

// Changed points before a file replaces them: cancel keeps them, save
// writes them first (asking for a name), discard lets them go.
TEST_F(FilesWindowTest, ChangedPointsAreKeptSavedOrDiscardedAsAnswered) {
  const QString path = Put("stufe.spk", kTask);
  TypeAndTab("Eu2", QStringLiteral("0.7"));
  dialogs_.shown.clear();
  dialogs_.answers = {DialogAnswer::kCancel};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\rSollen "
            "sie gespeichert werden, bevor die Datei »stufe.spk« sie ersetzt?");
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kSaveDiscardCancel);
  EXPECT_EQ(form_->Points().u[2], 0.7L);

  const QString kept = folder_.filePath(QStringLiteral("geaendert.spk"));
  dialogs_.answers = {DialogAnswer::kSave};
  files_.names = {path, kept};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(form_->Points().count, 6);
  QFile saved(kept);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const ReadExercise read = ParseExerciseText(saved.readAll().toStdString());
  ASSERT_TRUE(read.verdict.ok());
  EXPECT_EQ(read.exercise.points[1].u, "0.7");

  TypeAndTab("Eu2", QStringLiteral("0.8"));
  dialogs_.answers = {DialogAnswer::kDiscard};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(form_->Points().u[4], 0.5L);
  EXPECT_EQ(form_->Points().u[2], 1.0L);
}

// Undoing an opening gives the state back the file it belonged to, so that
// Ctrl+S never writes one exercise into another's file.
TEST_F(FilesWindowTest, UndoOfAnOpeningGoesBackToTheFileBefore) {
  const QString first = Put("stufe.spk", kTask);
  const QByteArray other = "format = 1\ntask = \"Eine andere Aufgabe\"\n[signal]\npreset = 3\n";
  const QString second = Put("andere.spk", other);
  files_.names = {first};
  Shortcut(Qt::Key_O);
  files_.names = {second};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(Caption(), WindowCaption() + " – andere.spk");

  // Back before the second opening: not the position saved, so marked as changed.
  Shortcut(Qt::Key_Z);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk* – Stufe");
  Shortcut(Qt::Key_S);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  EXPECT_TRUE(files_.suggestions.isEmpty());
  QFile untouched(second);
  ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
  EXPECT_EQ(untouched.readAll(), other);
  QFile written(first);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("Wo liegt die erste Nullstelle?"));

  // Before the first opening there was no file: Ctrl+S asks for a name.
  Shortcut(Qt::Key_Z);
  EXPECT_EQ(Caption(), WindowCaption());
  Shortcut(Qt::Key_S);
  EXPECT_EQ(files_.suggestions, QStringList{QString()});
}

// A table left open after a typed entry cleared the period: the exercise
// saved then opens again, with the table closed.
TEST_F(FilesWindowTest, AnExerciseSavedWithAnOldTableOpenReopens) {
  Choose("CB_T", Qt::Key_Down);
  Click("B_koeff");
  TypeAndTab("Et2", QStringLiteral("-0.4"));
  const QString path = folder_.filePath(QStringLiteral("tabelle.spk"));
  files_.names = {path};
  Shortcut(Qt::Key_S);
  ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown[0].text;
  const Exercise saved = ExerciseOf(form_->session().State());
  files_.names = {path};
  Shortcut(Qt::Key_O);
  ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown[0].text;
  EXPECT_TRUE(SameExercise(ExerciseOf(form_->session().State()), saved));
}

// Typed points that break the rules are not saved: no file could open them.
// They are refused before a name is asked for.
TEST_F(FilesWindowTest, PointsThatBreakTheRulesAreNotSaved) {
  TypeAndTab("Eu1", QStringLiteral("0.5"));
  const QString path = folder_.filePath(QStringLiteral("regelwidrig.spk"));
  files_.names = {path};
  Shortcut(Qt::Key_S);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kError);
  EXPECT_TRUE(dialogs_.shown[0].text.starts_with("Die Übung lässt sich nicht speichern"));
  EXPECT_TRUE(files_.suggestions.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(Caption(), WindowCaption() + "*");
}

// Ctrl+S on a teacher's file keeps its comments and lines; only the value
// that changed is written anew.
TEST_F(FilesWindowTest, SavingKeepsTheTeachersLayout) {
  const QByteArray teacher =
      "# Vorlesung 3\nformat = 1\ntitle = \"Stufe\"  # bleibt\n\n[signal]\n"
      "points = [[-0.5, 0], [-0.5, 1],   # Flanke\n          [0.50, 1], [0.50, 0]]\n"
      "\n[view]\nscheme = \"white\" # hell\nperiod = 4\n";
  const QString path = Put("lehrer.spk", teacher);
  files_.names = {path};
  Shortcut(Qt::Key_O);
  TypeAndTab("Eu2", QStringLiteral("0.75"));
  Click("Bstuetzende");
  Shortcut(Qt::Key_S);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray expected = teacher;
  expected.replace("[-0.5, 1]", "[-0.5, 0.75]");
  expected.replace("period = 4\n", "");
  EXPECT_EQ(file.readAll(), expected);
}

// "Beenden", and closing the window, ask about unsaved points first.
TEST_F(FilesWindowTest, QuittingWithUnsavedPointsAsksFirst) {
  TypeAndTab("Eu2", QStringLiteral("0.5"));
  dialogs_.shown.clear();
  dialogs_.answers = {DialogAnswer::kCancel};
  Click("Bende");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\rSollen "
            "sie vor dem Beenden gespeichert werden?");
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kSaveDiscardCancel);
  EXPECT_TRUE(form_->isVisible());

  dialogs_.answers = {DialogAnswer::kCancel};
  EXPECT_FALSE(form_->close());
  EXPECT_EQ(dialogs_.shown.size(), 2u);

  const QString path = folder_.filePath(QStringLiteral("vor-dem-ende.spk"));
  dialogs_.answers = {DialogAnswer::kSave};
  files_.names = {path};
  Click("Bende");
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(QFile::exists(path));
}

TEST_F(FilesWindowTest, QuittingWithoutChangesAsksTheUsualQuestion) {
  dialogs_.answers = {DialogAnswer::kYes};
  Click("Bende");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kYesNo);
  EXPECT_FALSE(form_->isVisible());
  // Closed from outside without changes: no question.
  form_->show();
  EXPECT_TRUE(form_->close());
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(FilesWindowTest, ARefusedFileChangesNothing) {
  files_.names = {Put("kaputt.spk", "format = 1\n[signal]\npoints = [[0, 0], [2, 0]]\n")};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kError);
  EXPECT_TRUE(dialogs_.shown[0].text.starts_with("Die Übung »kaputt.spk« lässt sich nicht"));
  EXPECT_EQ(Caption(), WindowCaption());
  EXPECT_EQ(form_->Points().count, 4);
}

TEST_F(FilesWindowTest, ADroppedFileIsOpened) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Put("fallen.csv", "t;u\n-1;0\n0;1\n1;0\n"))});
  QDragEnterEvent enter(QPoint(300, 250), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(300, 250), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &drop);
  EXPECT_EQ(form_->Points().count, 3);
  EXPECT_EQ(Caption(), WindowCaption() + " – fallen.csv");
}

// Measured points that open only changed: one question names every change
// while nothing has changed yet; "Nein" leaves everything as it was, "Ja"
// opens the changed points as one undo step.
TEST_F(FilesWindowTest, MeasuredPointsThatNeedChangesAreAskedAboutFirst) {
  const QString path = Put("logger.csv", "Zeit [s];U [V]\n0;0,3\n1000;5\n2500;0,35\n");
  const SupportPoints before = form_->Points();
  const std::size_t steps = form_->History().Count();
  int unchanged_while_asked = 0;
  dialogs_.while_open = [&](const ShownDialog&) {
    if (form_->Points() == before && Caption() == WindowCaption()) {
      ++unchanged_while_asked;
    }
  };
  dialogs_.answers = {DialogAnswer::kNo};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kConfirmation);
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kYesNo);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Die Messwerte »logger.csv« lassen sich nur geändert öffnen:\r– die Zeiten um -1250 s "
            "verschieben\r– die Zeiten mit 0.0005 malnehmen; die Frequenzachse damit mit dem "
            "umgekehrten Faktor 2000\r– die Grundlinie von 0.325 V abziehen\r– die Spannungen "
            "mit 0.2 malnehmen\r– am Anfang und am Ende je eine Stützstelle mit 0 V anfügen\r\r"
            "Sollen sie so geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war.");
  EXPECT_EQ(form_->Points(), before);
  EXPECT_EQ(Caption(), WindowCaption());
  EXPECT_EQ(form_->History().Count(), steps);

  dialogs_.answers = {DialogAnswer::kYes};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, dialogs_.shown[0].text);
  EXPECT_EQ(unchanged_while_asked, 2);
  EXPECT_EQ(form_->Points().count, 5);
  EXPECT_EQ(Edit("Et1")->text(), "-0.6250");
  EXPECT_EQ(Edit("Eu3")->text(), "+0.9350");
  EXPECT_EQ(Caption(), WindowCaption() + " – logger.csv");
  EXPECT_EQ(form_->History().Count(), steps + 1);
  Shortcut(Qt::Key_Z);
  EXPECT_EQ(form_->Points(), before);
  EXPECT_EQ(Caption(), WindowCaption());
}

// Save without a file asks for a name (the measured points' own, as an
// exercise); the file reopens to the same points.
TEST_F(FilesWindowTest, SavingWritesAnExerciseThatReopens) {
  files_.names = {Put("fallen.csv", "t;u\n-1;0\n0;1\n1;0\n")};
  Shortcut(Qt::Key_O);
  const QString target = folder_.filePath(QStringLiteral("fallen.spk"));
  files_.names = {target};
  Shortcut(Qt::Key_S);
  ASSERT_EQ(files_.suggestions.size(), 1);
  EXPECT_EQ(files_.suggestions[0], target);
  EXPECT_EQ(Caption(), WindowCaption() + " – fallen.spk");
  QFile saved(target);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const ReadExercise read = ParseExerciseText(saved.readAll().toStdString());
  ASSERT_TRUE(read.verdict.ok());
  Session reopened;
  ASSERT_TRUE(reopened.OpenExercise(read.exercise).ok());
  EXPECT_EQ(reopened.State().points, form_->Points());
  // Now Ctrl+S writes to it without asking.
  Shortcut(Qt::Key_S);
  EXPECT_EQ(files_.suggestions.size(), 1);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Opening fewer points while the focus is in an edit beyond them disables
// that edit: showing the file runs no exit check, so the file's state and
// its one undo step stay as they are.
TEST_F(FilesWindowTest, OpeningFewerPointsRunsNoExitCheck) {
  TypeAndTab("Enstuetz", QStringLiteral("8"));
  Edit("Et8")->setFocus(Qt::MouseFocusReason);
  files_.names = {Put("drei.csv", "-0.5;0\n0;1\n0.5;0\n")};
  dialogs_.answers = {DialogAnswer::kDiscard};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(form_->Points().count, 3);
  EXPECT_TRUE(session_->State().plots_shown);
  EXPECT_FALSE(form_->History().Modified());
  EXPECT_EQ(form_->History().Count(), 2u);
}

QAction* ActionNamed(const QWidget& form, const QString& text) {
  for (QAction* action : form.actions()) {
    if (action->text() == text) return action;
  }
  ADD_FAILURE() << "no action " << text.toStdString();
  return nullptr;
}

// A teacher writes the title and the task in the program: one undo step,
// the exercise changed, the title in the caption, the task shown again on
// F4 and saved with the exercise.
TEST_F(FilesWindowTest, TheTaskIsWrittenInTheProgram) {
  files_.names = {Put("stufe.spk", kTask)};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  dialogs_.task_edits = {ExerciseTexts{"Stufe mit Sprung", "Wo liegt die Nullstelle?\nWarum?"}};
  ActionNamed(*form_, QStringLiteral("Aufgabe bearbeiten …"))->trigger();
  ASSERT_EQ(dialogs_.edited.size(), 1u);
  EXPECT_EQ(dialogs_.edited[0], (ExerciseTexts{"Stufe", "Wo liegt die erste Nullstelle?"}));
  EXPECT_EQ(session_->State().task, "Wo liegt die Nullstelle?\nWarum?");
  EXPECT_TRUE(form_->History().Modified());
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk* – Stufe mit Sprung");
  EXPECT_EQ(form_->History().Count(), 2u);

  dialogs_.shown.clear();
  Shortcut(Qt::Key_F4, Qt::NoModifier);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Stufe mit Sprung\r\rWo liegt die Nullstelle?\nWarum?");

  Shortcut(Qt::Key_S);
  const SessionState edited = form_->session().State();
  Session reopened;
  ASSERT_EQ(
      OpenIntoSession(reopened, ReadFileForOpening(folder_.filePath(QStringLiteral("stufe.spk")))),
      "");
  EXPECT_EQ(reopened.State().title, "Stufe mit Sprung");
  EXPECT_EQ(reopened.State().task, edited.task);

  // Cancelled: nothing changes. Undone: the old texts and caption.
  ActionNamed(*form_, QStringLiteral("Aufgabe bearbeiten …"))->trigger();
  EXPECT_EQ(form_->History().Count(), 2u);
  // Undone after the save: no longer what the file holds.
  Shortcut(Qt::Key_Z);
  EXPECT_EQ(session_->State().title, "Stufe");
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk* – Stufe");
}

// Without a task there is nothing to show: F4 does nothing.
TEST_F(FilesWindowTest, WithoutATaskThereIsNothingToShow) {
  EXPECT_FALSE(ActionNamed(*form_, QStringLiteral("Aufgabe anzeigen"))->isEnabled());
  Shortcut(Qt::Key_F4, Qt::NoModifier);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// A value typed and not yet left is what Ctrl+S saves, and closing the
// window then asks nothing more; the caption marks every change not saved.
TEST_F(FilesWindowTest, CtrlSSavesTheValueBeingTyped) {
  const QString path = Put("stufe.spk", kTask);
  files_.names = {path};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  QLineEdit* edit = Edit("Eu2");
  edit->setFocus(Qt::MouseFocusReason);
  edit->setText(QStringLiteral("0.3"));
  QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(ParseExerciseText(saved.readAll().toStdString()).exercise.points[1].u, "0.3");
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  dialogs_.shown.clear();
  form_->close();
  EXPECT_TRUE(dialogs_.shown.empty());

  // Typed again and closed: the value is taken and asked about.
  form_->show();
  edit->setFocus(Qt::MouseFocusReason);
  edit->setText(QStringLiteral("0.4"));
  dialogs_.answers = {DialogAnswer::kCancel};
  form_->close();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->Points().u[2], 0.4L);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk* – Stufe");
}

// A period chosen for an opened exercise is a change: the caption marks it.
TEST_F(FilesWindowTest, AViewChangeIsMarkedInTheCaption) {
  files_.names = {Put("stufe.spk", kTask)};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk – Stufe");
  Choose("CB_T", Qt::Key_Down);
  EXPECT_EQ(Caption(), WindowCaption() + " – stufe.spk* – Stufe");
}

// Every export of a scope, a simulator or a lab program opens in the
// window, the first column taken where there are several, its record's
// span filling the time range in the file's real units.
TEST_F(FilesWindowTest, EveryExportOpens) {
  const QDir formats(QStringLiteral(SPEKTRALYSE_FORMATS));
  for (const QString& name :
       formats.entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    dialogs_.shown.clear();
    dialogs_.offers.clear();
    // Opened measured points are saved as they were: only their changes are asked about.
    dialogs_.answers = {DialogAnswer::kYes};
    files_.names = {formats.filePath(name)};
    Shortcut(Qt::Key_O);
    EXPECT_TRUE(Caption().endsWith(QStringLiteral(" – ") + name)) << Caption().toStdString();
    const MeasuredScale& scale = session_->State().measured;
    EXPECT_EQ(scale.file, name.toStdString());
    if (!dialogs_.offers.empty()) {
      EXPECT_EQ(scale.column, dialogs_.offers[0][0]);
    }
    EXPECT_TRUE(CheckSupportPoints(session_->State().points).ok());
  }
}

// A scope's record of 10 us: the column asked for, stretched to fill the
// time range, the plots naming the real units; saved, the exercise keeps
// them, and opened again shows them as before.
TEST_F(FilesWindowTest, AMeasurementOf10MicrosecondsKeepsItsRealUnits) {
  QByteArray record = "Time (us),CH1 (V),CH2 (V)\n";
  for (int k = 0; k <= 1000; ++k) {
    // CH2: 3 V from 2 to 6 us.
    record +=
        QByteArray::number(k * 0.01, 'f', 2) + ",0.1," + (k >= 200 && k < 600 ? "3\n" : "0\n");
  }
  files_.names = {Put("puls.csv", record)};
  dialogs_.choices = {1};
  dialogs_.answers = {DialogAnswer::kYes};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.offers.size(), 1u);
  EXPECT_EQ(dialogs_.offers[0], (std::vector<std::string>{"CH1 (V)", "CH2 (V)"}));
  const MeasuredScale& scale = session_->State().measured;
  EXPECT_EQ(scale.column, "CH2 (V)");
  EXPECT_EQ(scale.time_scale_s, 5e-6L);  // 10 us in 2 s
  EXPECT_EQ(scale.voltage_scale_v, 5.0L);
  EXPECT_EQ(form_->Points().t[1], -1.0L);
  EXPECT_EQ(form_->Points().t[form_->Points().count], 1.0L);

  const QString exercise = folder_.filePath(QStringLiteral("puls.spk"));
  files_.names = {exercise};
  Shortcut(Qt::Key_S);
  // The window as a student sees it, kept for a person to look at.
  MainWindow again(dialogs_, screen_);
  ASSERT_EQ(OpenIntoSession(again.session(), ReadFileForOpening(exercise)), "");
  EXPECT_EQ(again.session().State().measured, scale);
  QCoreApplication::processEvents();
  const QImage picture = again.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  EXPECT_TRUE(picture.save(QStringLiteral(SPEKTRALYSE_ARTIFACTS "/measurement-10us.png")));
  EXPECT_TRUE(again.Canvas() == form_->Canvas());
}

}  // namespace
}  // namespace spektralyse
