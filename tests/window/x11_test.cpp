// The window on a real X server (Xvfb): the screen image export with the
// real screen copy, and screenshots of the running program for a person to
// look at (written to SPEKTRALYSE_ARTIFACTS).

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include "bitmap_file.h"
#include "window_fixture.h"

namespace spektralyse {
namespace {

// A point of the U(t) plot where no control lies.
constexpr QPoint kOnThePlot(300, 250);

class ExportTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    Start(folder_.path(), &real_screen_);
  }
  QString PathOf(int number) const {
    return folder_.filePath(QString::fromStdString(BitmapFileName(number)));
  }
  void Touch(int number) {
    QFile file(PathOf(number));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("taken");
  }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::System); }
  void Export(DialogAnswer answer = DialogAnswer::kYes) {
    dialogs_.shown.clear();
    dialogs_.answers = {answer};
    Click("Bdruck");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  QTemporaryDir folder_;
  QtScreenAccess real_screen_;
};

TEST_F(ExportTest, TakesTheFirstFreeNumberAndWritesTheScreen) {
  for (int n : {1, 2, 4, 5}) Touch(n);
  Export();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
            "abspeichern ?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r");
  EXPECT_EQ(dialogs_.shown[1].type, DialogType::kConfirmation);
  EXPECT_EQ(dialogs_.shown[1].buttons, DialogButtons::kOk);
  EXPECT_EQ(dialogs_.shown[1].text,
            "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit SPEKTRALYSE\r\rals Datei  "
            ">>SPEKTRALYSE03.BMP<<  abgespeichert.");
  QImage saved;
  ASSERT_TRUE(saved.load(PathOf(3), "BMP"));
  EXPECT_EQ(saved.size(), QGuiApplication::primaryScreen()->geometry().size());
  EXPECT_EQ(saved.pixel(form_->mapToGlobal(kOnThePlot)), form_->Canvas().pixel(kOnThePlot));
  for (int n : {1, 2, 4, 5}) {
    QFile file(PathOf(n));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "taken");
  }
}

// The question box closes over the window just before the screen is
// copied; the copy shows the window whole, not what the box left behind (an
// X server without compositing leaves the uncovered area as it was until the
// window paints it again).
TEST_F(ExportTest, TheCopyShowsTheWindowWhereTheQuestionBoxWas) {
  QWidget box(nullptr, Qt::Window | Qt::FramelessWindowHint);
  box.setAutoFillBackground(true);
  QPalette magenta = box.palette();
  magenta.setColor(QPalette::Window, Qt::magenta);
  box.setPalette(magenta);
  dialogs_.while_open = [&](const ShownDialog& dialog) {
    if (dialog.buttons != DialogButtons::kYesNo) return;
    box.setGeometry(QRect(form_->mapToGlobal(kOnThePlot) - QPoint(50, 50), QSize(100, 100)));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    box.hide();
  };
  Export();
  QImage saved;
  ASSERT_TRUE(saved.load(PathOf(1), "BMP"));
  EXPECT_EQ(saved.pixel(form_->mapToGlobal(kOnThePlot)), form_->Canvas().pixel(kOnThePlot));
}

TEST_F(ExportTest, AnsweredNoTouchesNothing) {
  Export(DialogAnswer::kNo);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ExportTest, AllNumbersTakenGivesTheWarning) {
  for (int n = 1; n <= 99; ++n) Touch(n);
  Export();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].type, DialogType::kWarning);
  EXPECT_EQ(dialogs_.shown[1].text,
            "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 "
            "mit 99 sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  "
            "gespeichert werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");
  EXPECT_EQ(Files().size(), 99);
}

TEST_F(ExportTest, DanglingLinkIsNotFollowed) {
  const QString target = folder_.filePath(QStringLiteral("target"));
  ASSERT_TRUE(QFile::link(target, PathOf(1)));
  Export();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].type, DialogType::kError);
  EXPECT_EQ(dialogs_.shown[1].text,
            "Die Datei  >>SPEKTRALYSE01.BMP<<  kann nicht erstellt werden.\r\rDie Bildschirm- "
            "Anzeige wurde  N I C H T  gespeichert.");
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(Files().size(), 1);
}

// Even root cannot create a file below a regular file.
TEST(ExportFolder, FolderThatCannotHoldFilesGivesAnError) {
  QTemporaryDir dir;
  const QString not_a_folder = dir.filePath(QStringLiteral("plain-file"));
  QFile plain(not_a_folder);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();

  ScriptedDialogs dialogs;
  QtScreenAccess screen;
  MainWindow form(dialogs, screen, not_a_folder);
  dialogs.answers = {DialogAnswer::kYes};
  form.SaveScreenImage();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].type, DialogType::kError);
  EXPECT_NE(dialogs.shown[1].text.find("kann nicht erstellt werden"), std::string::npos);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plain-file"});
}

class Screenshots : public WindowTest {
 protected:
  // What the X server shows of the window, as a screenshot tool takes it.
  void Save(const char* name) {
    QCoreApplication::processEvents();
    form_->repaint();
    const QString path = QDir(QStringLiteral(SPEKTRALYSE_ARTIFACTS)).filePath(name);
    const QPixmap shot = form_->screen()->grabWindow(form_->winId());
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    QImage saved(path);
    EXPECT_EQ(saved.size(), form_->size() * form_->devicePixelRatio());
  }
};

TEST_F(Screenshots, StartUpPeriodWithTableAndBlackScheme) {
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  Save("window-startup.png");
  Choose("CB_T", Qt::Key_Down);
  Click("B_koeff");
  Save("window-period-table.png");
  Click("B_koeff");
  Click("Bhintergrund");
  Save("window-black.png");
}

}  // namespace
}  // namespace spektralyse
