// Exercises in the window: the menu's entries and their shortcuts, the
// question before unsaved points are replaced, the task shown once, the
// caption naming the file, files dropped onto the window, and saving.

#include <QAction>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>

#include "exercise_file.h"
#include "window_fixture.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

class ScriptedFileDialogs final : public FileDialogs {
 public:
  QString OpenFileName() override { return Next(); }
  QString SaveFileName(const QString& suggested) override {
    suggestions.push_back(suggested);
    return Next();
  }
  std::deque<QString> names;
  QStringList suggestions;

 private:
  QString Next() {
    if (names.empty()) return {};
    QString name = names.front();
    names.pop_front();
    return name;
  }
};

constexpr const char* kTask =
    "format = 1\ntitle = \"Stufe\"\ntask = \"Wo liegt die erste Nullstelle?\"\n"
    "[signal]\npoints = [[-0.5, 0], [-0.5, 1], [0.2, 1], [0.2, 0.5], [0.6, 0.5], [0.6, 0]]\n"
    "[view]\nperiod = 4\n";

class FilesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    form_.reset();
    session_ = std::make_unique<Session>();
    form_ =
        std::make_unique<MainWindow>(*session_, dialogs_, screen_, QStringLiteral("."), &files_);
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
  EXPECT_EQ(form_->windowTitle(), WindowCaption());
}

TEST_F(FilesWindowTest, OpeningShowsTheExerciseAndItsTaskOnce) {
  files_.names = {Put("stufe.spk", kTask)};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kInformation);
  EXPECT_EQ(dialogs_.shown[0].text, "Stufe\r\rWo liegt die erste Nullstelle?");
  EXPECT_EQ(form_->windowTitle(), WindowCaption() + " – stufe.spk");
  EXPECT_EQ(Edit("Enstuetz")->text(), "  6");
  EXPECT_EQ(Edit("Eu4")->text(), "+0.5000");
  EXPECT_EQ(Combo("CB_T")->currentText(), "   4 s");
  EXPECT_TRUE(Drawn());
  // Drawing again shows no task.
  Choose("CB_fmax", Qt::Key_Up);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(FilesWindowTest, ChangedPointsAreReplacedOnlyAfterAQuestion) {
  const QString path = Put("stufe.spk", kTask);
  TypeAndTab("Eu2", QStringLiteral("0.7"));
  dialogs_.shown.clear();
  dialogs_.answers = {DialogAnswer::kNo};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Die Stützstellen wurden geändert und nicht gespeichert.\r\rSollen sie durch die "
            "Datei »stufe.spk« ersetzt werden?");
  EXPECT_EQ(form_->Points().u[2], 0.7L);
  dialogs_.answers = {DialogAnswer::kYes};
  files_.names = {path};
  Shortcut(Qt::Key_O);
  EXPECT_EQ(form_->Points().count, 6);
}

TEST_F(FilesWindowTest, ARefusedFileChangesNothing) {
  files_.names = {Put("kaputt.spk", "format = 1\n[signal]\npoints = [[0, 0], [2, 0]]\n")};
  Shortcut(Qt::Key_O);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kError);
  EXPECT_TRUE(dialogs_.shown[0].text.starts_with("Die Übung »kaputt.spk« lässt sich nicht"));
  EXPECT_EQ(form_->windowTitle(), WindowCaption());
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
  EXPECT_EQ(form_->windowTitle(), WindowCaption() + " – fallen.csv");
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
  EXPECT_EQ(form_->windowTitle(), WindowCaption() + " – fallen.spk");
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

}  // namespace
}  // namespace spektralyse
