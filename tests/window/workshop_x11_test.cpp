// The workshop on a real X server (Xvfb): each page as the server shows it,
// saved as a screenshot for a person to look at (SPEKTRALYSE_ARTIFACTS),
// with the page's drawing where the canvas lies.

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "window_fixture.h"
#include "workshop_canvas.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

constexpr int kTwoRamps = 6;  // preset 7
constexpr int kPeriod5s = 5;

class WorkshopScreenshots : public WindowTest {
 protected:
  // The workshop's window as a screenshot tool takes it; the canvas's
  // top-left plot corner shows the drawing's pixel there.
  void Save(WorkshopWindow& workshop, WorkshopPage page, const char* name) {
    workshop.findChild<QTabWidget*>(QStringLiteral("Werkstatt_Seiten"))
        ->setCurrentIndex(static_cast<int>(page));
    QCoreApplication::processEvents();
    workshop.repaint();
    const QString path = QDir(QStringLiteral(SPEKTRALYSE_ARTIFACTS)).filePath(name);
    const QPixmap shot = workshop.screen()->grabWindow(workshop.winId());
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    const QImage saved(path);
    EXPECT_EQ(saved.size(), workshop.size() * workshop.devicePixelRatio());

    const WorkshopCanvasWidget& canvas = workshop.Canvas(page);
    const QPoint corner(30, 30);
    const QPoint on_window = canvas.mapTo(&workshop, corner) * workshop.devicePixelRatio();
    EXPECT_EQ(saved.pixel(on_window),
              canvas.Image().pixel(corner * canvas.Image().devicePixelRatio()));
  }
};

TEST_F(WorkshopScreenshots, EachPage) {
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS)));
  session_->LoadPreset(kTwoRamps);
  session_->ChoosePeriod(kPeriod5s);
  WorkshopWindow& workshop = ShowWorkshop(*session_, *form_);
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

}  // namespace
}  // namespace spektralyse
