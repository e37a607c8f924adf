// The workshop on a real X server (Xvfb, 1920x1080): each page as the
// server shows it, saved as a screenshot for a person to look at
// (SPEKTRALYSE_ARTIFACTS), with the page's drawing where the canvas lies;
// full screen, with the height of its readouts measured in the screenshot
// and the controls grown with the pages; and at its smallest size.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <cstdio>

#include "arial_font.h"
#include "window_fixture.h"
#include "workshop_canvas.h"
#include "workshop_view.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

constexpr int kTwoRamps = 6;  // preset 7
constexpr int kPeriod5s = 5;

class WorkshopScreenshots : public WindowTest {
 protected:
  // The workshop's window as a screenshot tool takes it; the canvas's
  // top-left plot corner shows the drawing's pixel there.
  QImage Save(WorkshopWindow& workshop, WorkshopPage page, const char* name) {
    QImage saved;
    SaveInto(workshop, page, name, saved);
    return saved;
  }
  void SaveInto(WorkshopWindow& workshop, WorkshopPage page, const char* name, QImage& saved) {
    workshop.findChild<QTabWidget*>(QStringLiteral("Werkstatt_Seiten"))
        ->setCurrentIndex(static_cast<int>(page));
    QCoreApplication::processEvents();
    workshop.repaint();
    const QString path = QDir(QStringLiteral(SPEKTRALYSE_ARTIFACTS)).filePath(name);
    const QPixmap shot = workshop.screen()->grabWindow(workshop.winId());
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    saved = QImage(path);
    EXPECT_EQ(saved.size(), workshop.size() * workshop.devicePixelRatio());

    const WorkshopCanvasWidget& canvas = workshop.Canvas(static_cast<int>(page));
    const QPoint corner(30, 30);
    const QPoint on_window = canvas.mapTo(&workshop, corner) * workshop.devicePixelRatio();
    // The image has the screen's device pixels; its own ratio holds the
    // drawing's scale too.
    EXPECT_EQ(saved.pixel(on_window), canvas.Image().pixel(corner * canvas.devicePixelRatioF()));
  }
};

TEST_F(WorkshopScreenshots, EachPage) {
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  session_->LoadPreset(kTwoRamps);
  session_->ChoosePeriod(kPeriod5s);
  WorkshopWindow& workshop = ShowWorkshop(form_->program(), *form_);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&workshop));
  workshop.findChild<QSlider*>(QStringLiteral("Werkstatt_N_Regler"))->setValue(30);
  workshop.findChild<QSpinBox*>(QStringLiteral("Werkstatt_Harmonische"))->setValue(3);
  Save(workshop, WorkshopPage::kPartialSums, "workshop-partial-sums.png");
  workshop.findChild<QSlider*>(QStringLiteral("Werkstatt_T_Regler"))->setValue(400);
  Save(workshop, WorkshopPage::kSeriesToIntegral, "workshop-series-to-integral.png");
  Save(workshop, WorkshopPage::kEnergy, "workshop-energy.png");
  Click("Bhintergrund");
  Save(workshop, WorkshopPage::kPartialSums, "workshop-partial-sums-black.png");
}

// F11 fills the full-HD screen; the readouts are drawn at least 18 pixels
// high. Measured in the screenshot: the rows with ink in the header's first
// readout row ("N = ...  Leistung ...  Überschwingen ...", from the accents'
// tops to the descenders' ends).
TEST_F(WorkshopScreenshots, FullScreenAtFullHd) {
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  session_->LoadPreset(kTwoRamps);
  session_->ChoosePeriod(kPeriod5s);
  WorkshopWindow& workshop = ShowWorkshop(form_->program(), *form_);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&workshop));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&workshop));
  const QSize screen = workshop.screen()->size();
  ASSERT_EQ(screen, QSize(1920, 1080));
  const QSize normal = workshop.size();
  QTest::keyClick(&workshop, Qt::Key_F11);
  EXPECT_TRUE(workshop.isFullScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return workshop.size() == screen; }, 5000))
      << workshop.width() << " x " << workshop.height();
  const QImage shot =
      Save(workshop, WorkshopPage::kPartialSums, "workshop-full-screen-1920x1080.png");
  ASSERT_FALSE(shot.isNull());

  const WorkshopCanvasWidget& canvas =
      workshop.Canvas(static_cast<int>(WorkshopPage::kPartialSums));
  const double scale = canvas.Scale();
  const QRgb background = canvas.Image().pixel(2, 2);
  const QPoint origin = canvas.mapTo(&workshop, QPoint(0, 0));
  const int first_row = origin.y() + static_cast<int>(HeaderRow(1) * scale);
  const int end_row = origin.y() + static_cast<int>(HeaderRow(2) * scale);
  int top = -1;
  int bottom = -1;
  for (int y = first_row; y < end_row; ++y) {
    for (int x = origin.x(); x < origin.x() + canvas.width(); ++x) {
      if (shot.pixel(x, y) == background) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  ASSERT_GE(top, 0) << "no readout drawn";
  const int ink = bottom - top + 1;
  std::printf("full screen %d x %d: scale %.2f, font %.1f px, readout row ink %d px high\n",
              workshop.width(), workshop.height(), scale, kWindowFontPixels * scale, ink);
  EXPECT_GE(kWindowFontPixels * scale, 18.0);
  EXPECT_GE(ink, 18);
  // Page 2's controls (slider, button, radio buttons), grown with the page.
  Save(workshop, WorkshopPage::kSeriesToIntegral,
       "workshop-full-screen-series-to-integral-1920x1080.png");

  QTest::keyClick(&workshop, Qt::Key_F11);
  EXPECT_FALSE(workshop.isFullScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return workshop.size() == normal; }, 5000));
}

// The smallest window the layout allows, with the longest header of page 1.
TEST_F(WorkshopScreenshots, SmallestSize) {
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  session_->LoadPreset(kTwoRamps);
  session_->ChoosePeriod(kPeriod5s);
  WorkshopWindow& workshop = ShowWorkshop(form_->program(), *form_);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&workshop));
  workshop.findChild<QSpinBox*>(QStringLiteral("Werkstatt_Harmonische"))->setValue(13);
  workshop.resize(workshop.minimumSize());
  EXPECT_TRUE(QTest::qWaitFor([&] { return workshop.size() == workshop.minimumSize(); }, 5000));
  Save(workshop, WorkshopPage::kPartialSums, "workshop-smallest-partial-sums.png");
  Save(workshop, WorkshopPage::kSeriesToIntegral, "workshop-smallest-series-to-integral.png");
}

}  // namespace
}  // namespace spektralyse
