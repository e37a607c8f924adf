// The program itself on the X server, started as the desktop starts it
// with a file: it shows the exercise, and Ctrl+S (typed through the X
// server) writes it back so that it reopens to the same drawing.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "exercise_file.h"
#include "qimage_surface.h"
#include "session.h"
#include "time_plots.h"
#include "view_drawing.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

// With comments and a layout of its own, which saving keeps.
constexpr const char* kExercise =
    "# Vorlesung 3\nformat = 1\ntitle = \"Dreieck\"\n\n[signal]\n"
    "points = [ [-0.6, 0], [0.2, 0.9], [0.2, -0.3], [0.7, 0] ]   # mit Sprung\n\n"
    "[view]\nperiod = 3\nscale = \"db\"\n";

// Parts of the client area where the plots lie and no control does: the
// time plot, and the density plot below the scale's radio group.
constexpr QRect kPlotAreas[] = {{200, 29, 400, 320}, {611, 90, 390, 260}};

QImage Drawing(const SessionState& state) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  QImageSurface surface(image);
  DrawView(surface, ComputeView(state));
  return image;
}

SessionState Opened(const std::string& text) {
  Session session;
  const ReadExercise read = ParseExerciseText(text);
  EXPECT_TRUE(read.verdict.ok());
  EXPECT_TRUE(session.OpenExercise(read.exercise).ok());
  return session.State();
}

// Runs xdotool with the arguments; its standard output.
QString XDoTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  EXPECT_TRUE(tool.waitForFinished(20000));
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

TEST(ProgramOnX11, StartedWithAFileShowsItAndSavesItWithCtrlS) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("uebung.spk"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kExercise);
    // An hour old, so that the save shows in the file's time.
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                     QFileDevice::FileModificationTime);
  }
  const QDateTime written = QFileInfo(path).lastModified();
  QProcess program;
  program.start(QStringLiteral(SPEKTRALYSE_PROGRAM), {path});
  ASSERT_TRUE(program.waitForStarted());
  // The window is there once its caption names the file.
  const QString window =
      XDoTool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
               QStringLiteral("SPEKTRALYSE.*uebung\\.spk")})
          .section(QLatin1Char('\n'), 0, 0);
  ASSERT_FALSE(window.isEmpty());
  QTest::qWait(1000);  // its first paint

  // The window stands centred on the 1280 x 1024 screen, no frame around it.
  const WindowPosition at = PlaceWindow(1280, 1024);
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
  const QImage drawing = Drawing(Opened(kExercise));
  for (const QRect& area : kPlotAreas) {
    EXPECT_TRUE(screen.copy(area.translated(at.left, at.top)) == drawing.copy(area))
        << "the screen does not show the exercise's drawing";
  }
  ASSERT_TRUE(QDir(QStringLiteral(SPEKTRALYSE_ARTIFACTS)).mkpath(QStringLiteral(".")));
  screen.copy(QRect(at.left, at.top, kClientWidth, kClientHeight))
      .save(QDir(QStringLiteral(SPEKTRALYSE_ARTIFACTS))
                .filePath(QStringLiteral("program-with-file.png")));

  // Typed as a keyboard types it (XTEST), into the window with the focus.
  XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
  XDoTool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
  for (int wait = 0; wait < 100 && QFileInfo(path).lastModified() == written; ++wait) {
    QTest::qWait(100);
  }
  program.kill();
  program.waitForFinished();
  ASSERT_NE(QFileInfo(path).lastModified(), written) << "Ctrl+S wrote nothing";
  // Nothing changed: the teacher's file is written as it was.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray(kExercise));
}

// The client area as the X server shows it now.
QImage ClientArea() {
  const WindowPosition at = PlaceWindow(1280, 1024);
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, at.left, at.top, kClientWidth, kClientHeight)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

void SaveArtefact(const QImage& image, const char* name) {
  const QDir folder(QStringLiteral(SPEKTRALYSE_ARTIFACTS));
  ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
  EXPECT_TRUE(image.save(folder.filePath(QString::fromLatin1(name))));
}

// Real pointer events through the X server (XTEST): preset 1's second point
// dragged, its edits and the plots changed, Ctrl+Z bringing back the very
// same pixels; and the wheel over the preset list, which has no focus,
// changing nothing.
TEST(ProgramOnX11, DragUndoAndTheWheel) {
  QProcess program;
  program.start(QStringLiteral(SPEKTRALYSE_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());
  const QString window = XDoTool({QStringLiteral("search"), QStringLiteral("--sync"),
                                  QStringLiteral("--name"), QStringLiteral("SPEKTRALYSE")})
                             .section(QLatin1Char('\n'), 0, 0);
  ASSERT_FALSE(window.isEmpty());
  QTest::qWait(1000);
  const WindowPosition at = PlaceWindow(1280, 1024);
  const Session start;
  const CanvasPoint mark = SupportPointMarks(ComputeView(start.State()))[2];
  const auto pointer = [&](int dx, int dy) {
    XDoTool({QStringLiteral("mousemove"), QString::number(at.left + mark.x + dx),
             QString::number(at.top + mark.y + dy)});
    QTest::qWait(300);
  };
  // A click on the point chooses it (and gives the drawing the focus).
  pointer(0, 0);
  XDoTool({QStringLiteral("click"), QStringLiteral("1")});
  QTest::qWait(300);
  const QImage before = ClientArea();

  XDoTool({QStringLiteral("mousedown"), QStringLiteral("1")});
  pointer(20, 25);
  SaveArtefact(ClientArea(), "drag-in-progress-1.png");
  pointer(45, 60);
  const QImage dragging = ClientArea();
  SaveArtefact(dragging, "drag-in-progress-2.png");
  XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")});
  QTest::qWait(300);
  const QImage after = ClientArea();
  SaveArtefact(after, "drag-done.png");
  // The edits of point 2 (t at 36, u at 130, row 62) and the plots changed.
  EXPECT_FALSE(after.copy(36, 62, 150, 23) == before.copy(36, 62, 150, 23));
  EXPECT_FALSE(after.copy(kPlotAreas[0]) == before.copy(kPlotAreas[0]));
  EXPECT_FALSE(after.copy(kPlotAreas[1]) == before.copy(kPlotAreas[1]));

  XDoTool({QStringLiteral("key"), QStringLiteral("ctrl+z")});
  QTest::qWait(500);
  EXPECT_TRUE(ClientArea() == before) << "Ctrl+Z did not bring back the same pixels";

  // One notch of the wheel over the unfocused preset list.
  XDoTool({QStringLiteral("mousemove"), QString::number(at.left + 4 + 90),
           QString::number(at.top + 598 + 11)});
  QTest::qWait(300);
  XDoTool({QStringLiteral("click"), QStringLiteral("5")});
  QTest::qWait(500);
  EXPECT_TRUE(ClientArea() == before) << "the wheel changed the window";
  program.kill();
  program.waitForFinished();
}

// The program started in English, by the desktop's LANGUAGE and by --lang
// against a German desktop, shows the same English window; German, C and no
// locale show the same German one. Nothing is remembered from a choice
// made before (a settings folder of its own).
TEST(ProgramOnX11, SpeaksTheLanguageOfTheDesktopOrOfLang) {
  QTemporaryDir settings;
  const auto started = [&](const QStringList& environment, const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      variables.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
      variables.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
    }
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(SPEKTRALYSE_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForStarted());
    const QString window = XDoTool({QStringLiteral("search"), QStringLiteral("--sync"),
                                    QStringLiteral("--name"), QStringLiteral("SPEKTRALYSE")})
                               .section(QLatin1Char('\n'), 0, 0);
    EXPECT_FALSE(window.isEmpty());
    QTest::qWait(1000);
    const QImage shown = ClientArea();
    program.kill();
    program.waitForFinished();
    QTest::qWait(300);
    return shown;
  };
  const QImage english = started({QStringLiteral("LANGUAGE=en")}, {});
  SaveArtefact(english, "program-english.png");
  EXPECT_TRUE(started({QStringLiteral("LANG=de_DE.UTF-8")},
                      {QStringLiteral("--lang"), QStringLiteral("en")}) == english);
  const QImage german = started({QStringLiteral("LANG=de_DE.UTF-8")}, {});
  EXPECT_FALSE(german == english);
  EXPECT_TRUE(started({QStringLiteral("LANG=C")}, {}) == german);
  EXPECT_TRUE(started({}, {}) == german);
}

// Without a display the program says so, in its language, and ends.
TEST(ProgramOnX11, WithoutADisplayItSaysSoInItsLanguage) {
  QTemporaryDir settings;
  for (const auto& [language, message] :
       {std::pair{QStringLiteral("en"), QStringLiteral("no graphical display found")},
        std::pair{QStringLiteral("de"), QStringLiteral("keine grafische Anzeige gefunden")}}) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANG"}) {
      variables.remove(QString::fromLatin1(name));
    }
    variables.insert(QStringLiteral("LANGUAGE"), language);
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(SPEKTRALYSE_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(message))
        << language.toStdString();
  }
}

}  // namespace
}  // namespace spektralyse
