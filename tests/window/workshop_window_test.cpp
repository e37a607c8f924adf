// The workshop beside the main window on the offscreen platform: opened
// once and shown again, its controls linked and stepped by the arrow keys,
// the strip under the mouse, page 2's T set, followed and played, the
// session followed live, every control named for a screen reader, and the
// main window unchanged by all of it.

#include "workshop_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <utility>
#include <vector>

#include "arial_font.h"
#include "qimage_surface.h"
#include "recording_surface.h"
#include "window_fixture.h"
#include "workshop_canvas.h"
#include "workshop_drawing.h"
#include "workshop_texts.h"
#include "workshop_view_of.h"

namespace spektralyse {
namespace {

constexpr int kRectangle = 1;  // preset 2
constexpr int kTriangle = 9;   // preset 10
constexpr int kPeriod4s = 4;

class WorkshopWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // F2 opens it from anywhere in the main window, an edit included.
    Edit("Eu1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Edit("Eu1"), Qt::Key_F2);
    workshop_ = form_->findChild<WorkshopWindow*>();
    ASSERT_NE(workshop_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(workshop_));
  }

  template <typename Widget>
  Widget* Control(const char* name) const {
    auto* widget = workshop_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void ShowPage(WorkshopPage page) {
    Control<QTabWidget>("Werkstatt_Seiten")->setCurrentIndex(static_cast<int>(page));
  }
  // The workshop draws a change of the session once the event loop comes
  // round, so the view is read after the pending events have run.
  const WorkshopView& ViewOf(WorkshopPage page) const {
    QCoreApplication::processEvents();
    return WorkshopViewOf(CanvasOf(page));
  }
  // A point of the strip above the bar of harmonic n.
  QPoint OnTheStrip(int n) const {
    const PlotBox& strip = ViewOf(WorkshopPage::kPartialSums).partial_sums.strip;
    return {HarmonicColumn(strip, n), strip.top + strip.height / 2};
  }
  const WorkshopCanvasWidget& CanvasOf(WorkshopPage page) const {
    return workshop_->Canvas(static_cast<int>(page));
  }
  QWidget* PartialSumCanvas() const { return Control<QWidget>("Werkstatt_Teilsummen_Bild"); }

  WorkshopWindow* workshop_ = nullptr;
};

TEST_F(WorkshopWindowTest, OpensOnceAsAResizableWindowOfThreePages) {
  EXPECT_EQ(workshop_->windowTitle(), QStringLiteral("Fourier-Werkstatt"));
  EXPECT_TRUE(workshop_->isWindow());
  EXPECT_LT(workshop_->minimumWidth(), workshop_->maximumWidth());
  EXPECT_LT(workshop_->minimumHeight(), workshop_->maximumHeight());
  auto* pages = Control<QTabWidget>("Werkstatt_Seiten");
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), QStringLiteral("Teilsummen"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("Von der Reihe zum Integral"));
  EXPECT_EQ(pages->tabText(2), QStringLiteral("Energie und Bandbreite"));

  workshop_->close();
  EXPECT_FALSE(workshop_->isVisible());
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(workshop_->isVisible());
  EXPECT_EQ(form_->findChildren<WorkshopWindow*>().size(), 1);

  // A larger window draws a larger page, scaled up by a quarter.
  workshop_->resize(1300, 900);
  QCoreApplication::processEvents();
  const WorkshopView& view = ViewOf(WorkshopPage::kPartialSums);
  const WorkshopCanvasWidget& canvas = CanvasOf(WorkshopPage::kPartialSums);
  EXPECT_EQ(canvas.Scale(), 1.25);
  EXPECT_EQ(view.canvas.width, static_cast<int>(PartialSumCanvas()->width() / 1.25));
  EXPECT_EQ(view.partial_sums.sum.size(), static_cast<std::size_t>(view.partial_sums.plot.width));
  EXPECT_EQ(canvas.Image().size(), PartialSumCanvas()->size() * workshop_->devicePixelRatioF());
}

// Fonts and lines grow with the window: the default window draws at the
// window's own font, a full-HD one twice as large, and the mouse still
// finds the strip's bars where they are drawn.
TEST_F(WorkshopWindowTest, DrawingScalesWithTheWindow) {
  const WorkshopCanvasWidget& canvas = CanvasOf(WorkshopPage::kPartialSums);
  EXPECT_EQ(canvas.Scale(), 1.0);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).canvas.width, PartialSumCanvas()->width());

  workshop_->resize(1920, 1080);
  QCoreApplication::processEvents();
  const double scale = canvas.Scale();
  EXPECT_EQ(scale, 2.0);
  EXPECT_GE(kWindowFontPixels * scale, 18.0);
  const WorkshopView& view = ViewOf(WorkshopPage::kPartialSums);
  EXPECT_EQ(view.canvas.pixel_ratio, workshop_->devicePixelRatioF() * scale);
  EXPECT_EQ(view.canvas.width, static_cast<int>(PartialSumCanvas()->width() / scale));
  EXPECT_EQ(canvas.Image().devicePixelRatio(), workshop_->devicePixelRatioF() * scale);

  QTest::mouseMove(PartialSumCanvas(), OnTheStrip(7) * scale);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, 7);
}

// The controls grow with the pages: their font is the pages' (11 pixels
// times the scale), the slider's thickness and the radio buttons' circles
// grow by the scale itself, the tabs, spin boxes and button with their
// text, and both spin boxes show their widest text whole at every size;
// back at the default size, all is as it was.
TEST_F(WorkshopWindowTest, ControlsGrowWithThePages) {
  auto* tabs = Control<QTabWidget>("Werkstatt_Seiten")->tabBar();
  auto* order = Control<QSpinBox>("Werkstatt_N_Feld");
  auto* harmonic = Control<QSpinBox>("Werkstatt_Harmonische");
  auto* slider = Control<QSlider>("Werkstatt_T_Regler");
  auto* radio = Control<QRadioButton>("Werkstatt_Cn");
  const std::vector<QWidget*> controls = {
      tabs,   Control<QSlider>("Werkstatt_N_Regler"),      order, harmonic,
      slider, Control<QPushButton>("Werkstatt_Abspielen"), radio};
  const auto heights = [&] {
    std::vector<int> measured;
    for (QWidget* control : controls) measured.push_back(control->sizeHint().height());
    return measured;
  };
  const auto circle = [radio] {
    return radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
  };
  // The room the spin boxes' edits leave beside their widest texts, their
  // margins and their cursor (on the page that shows them).
  const auto room_for_texts = [&] {
    ShowPage(WorkshopPage::kPartialSums);
    QCoreApplication::processEvents();
    const auto room = [](const QSpinBox* box, const QString& text) {
      return box->findChild<QLineEdit*>()->width() - 5 - box->fontMetrics().horizontalAdvance(text);
    };
    return std::min(room(harmonic, QStringLiteral("keine")), room(order, QStringLiteral("200")));
  };
  const std::vector<int> normal = heights();
  const int normal_slider = slider->sizeHint().height();
  const int normal_circle = circle();
  EXPECT_GE(room_for_texts(), 0);

  std::vector<int> smaller = normal;
  for (const auto& [size, scale] : {std::pair{QSize(1300, 900), 1.25}, {QSize(1920, 1080), 2.0}}) {
    SCOPED_TRACE(scale);
    workshop_->resize(size);
    QCoreApplication::processEvents();
    ASSERT_EQ(CanvasOf(WorkshopPage::kPartialSums).Scale(), scale);
    const std::vector<int> grown = heights();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      SCOPED_TRACE(controls[i]->metaObject()->className());
      EXPECT_EQ(controls[i]->font().pixelSize(), std::lround(kWindowFontPixels * scale));
      EXPECT_GT(grown[i], smaller[i]);
    }
    EXPECT_EQ(slider->sizeHint().height(), std::lround(normal_slider * scale));
    EXPECT_EQ(circle(), std::lround(normal_circle * scale));
    EXPECT_GE(room_for_texts(), 0);
    smaller = grown;
  }
  workshop_->resize(1040, 720);
  QCoreApplication::processEvents();
  EXPECT_EQ(heights(), normal);
  EXPECT_EQ(harmonic->font().pixelSize(), kWindowFontPixels);
}

// F11 shows the workshop full screen and back; Escape leaves full screen
// first and closes the workshop only then.
TEST_F(WorkshopWindowTest, F11ShowsItFullScreen) {
  const QSize normal = workshop_->size();
  QTest::keyClick(workshop_, Qt::Key_F11);
  EXPECT_TRUE(workshop_->isFullScreen());
  QTest::keyClick(workshop_, Qt::Key_F11);
  EXPECT_FALSE(workshop_->isFullScreen());
  QCoreApplication::processEvents();
  EXPECT_EQ(workshop_->size(), normal);

  QTest::keyClick(workshop_, Qt::Key_F11);
  ASSERT_TRUE(workshop_->isFullScreen());
  QTest::keyClick(workshop_, Qt::Key_Escape);
  EXPECT_FALSE(workshop_->isFullScreen());
  EXPECT_TRUE(workshop_->isVisible());
  QTest::keyClick(workshop_, Qt::Key_Escape);
  EXPECT_FALSE(workshop_->isVisible());
}

// At the window's smallest size everything fits, on every page: no control
// lies over the drawing, every text the page draws (its header and the
// axes' labels and names) lies within the drawing, and the text is at least
// the window's own font size.
TEST_F(WorkshopWindowTest, EverythingFitsAtTheSmallestSize) {
  session_->LoadPreset(kTriangle);
  session_->ChoosePeriod(kPeriod4s);
  Control<QSpinBox>("Werkstatt_Harmonische")->setValue(17);
  ASSERT_GT(workshop_->minimumWidth(), 0);
  ASSERT_GT(workshop_->minimumHeight(), 0);
  workshop_->resize(workshop_->minimumSize());
  QCoreApplication::processEvents();
  ASSERT_EQ(workshop_->size(), workshop_->minimumSize());

  QImage scratch(8, 8, QImage::Format_RGB32);
  QImageSurface measure(scratch);
  const int text_height = QFontMetrics(ArialFont(kWindowFontPixels)).height();
  for (const WorkshopPage page : kWorkshopPages) {
    SCOPED_TRACE(static_cast<int>(page));
    ShowPage(page);
    const WorkshopView& view = ViewOf(page);
    const WorkshopCanvasWidget& canvas = CanvasOf(page);
    const double scale = canvas.Scale();
    EXPECT_GE(kWindowFontPixels * scale, QApplication::font().pixelSize());
    const QRect drawing(canvas.mapTo(workshop_, QPoint(0, 0)), canvas.size());

    RecordingSurface recorded;
    DrawWorkshopView(recorded, view);
    std::vector<QRect> texts;
    for (const DrawCall& text : recorded.Texts()) {
      EXPECT_EQ(text.right_limit, 0) << text.text;  // never condensed
      const QRectF logical(text.x1, text.y1, measure.TextWidth(text.text), text_height);
      const QRect on_window = QRectF(logical.topLeft() * scale, logical.size() * scale)
                                  .toAlignedRect()
                                  .translated(drawing.topLeft());
      EXPECT_TRUE(drawing.contains(on_window)) << text.text;
      texts.push_back(on_window);
    }
    for (QWidget* control : workshop_->findChildren<QWidget*>()) {
      if (!control->isVisible() || control->isAncestorOf(&canvas) || control == &canvas ||
          control->findChildren<QWidget*>().size() > 0) {
        continue;  // the canvas, the pages and the layouts' containers
      }
      const QRect place(control->mapTo(workshop_, QPoint(0, 0)), control->size());
      EXPECT_TRUE(workshop_->rect().contains(place)) << control->objectName().toStdString();
      EXPECT_GE(control->width(), control->minimumSizeHint().width())
          << control->objectName().toStdString();
      EXPECT_FALSE(place.intersects(drawing)) << control->objectName().toStdString();
      for (const QRect& text : texts) EXPECT_FALSE(place.intersects(text));
    }
  }
}

// The pages draw at the screen's density (this test and two others run
// again with QT_SCALE_FACTOR=2): the image has the device pixels, the view
// counts them.
TEST_F(WorkshopWindowTest, DrawsAtTheScreensDensity) {
  const qreal ratio = workshop_->devicePixelRatioF();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
    EXPECT_EQ(ratio, 2.0);
  }
  const WorkshopCanvasWidget& canvas = CanvasOf(WorkshopPage::kPartialSums);
  EXPECT_EQ(canvas.Image().size(), canvas.size() * ratio);
  EXPECT_EQ(canvas.Image().devicePixelRatio(), ratio);
  EXPECT_EQ(WorkshopViewOf(canvas).canvas.pixel_ratio, ratio);
  EXPECT_EQ(WorkshopViewOf(canvas).canvas.width, canvas.width());
}

// Slider and spin box show the same N; the arrow keys step it by one.
TEST_F(WorkshopWindowTest, OrderControlsAreLinkedAndSteppedByTheArrowKeys) {
  auto* slider = Control<QSlider>("Werkstatt_N_Regler");
  auto* box = Control<QSpinBox>("Werkstatt_N_Feld");
  EXPECT_EQ(slider->value(), kDefaultPartialSumOrder);
  slider->setValue(40);
  EXPECT_EQ(box->value(), 40);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.order, 40);

  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(box->value(), 41);
  QTest::keyClick(slider, Qt::Key_Left);
  QTest::keyClick(slider, Qt::Key_Left);
  EXPECT_EQ(box->value(), 39);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(slider->value(), 40);
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(slider->value(), 39);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.order, 39);
  // The ends hold.
  box->setValue(200);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(slider->value(), 200);
}

// The mouse over the strip shows its harmonic alone until it leaves; a
// click chooses it; the spin box's "keine" shows none.
TEST_F(WorkshopWindowTest, StripUnderTheMouseShowsAHarmonicAlone) {
  auto* box = Control<QSpinBox>("Werkstatt_Harmonische");
  EXPECT_EQ(box->text(), QStringLiteral("keine"));
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, kNoHarmonic);

  QTest::mouseMove(PartialSumCanvas(), OnTheStrip(7));
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, 7);
  EXPECT_FALSE(ViewOf(WorkshopPage::kPartialSums).partial_sums.term.empty());
  QTest::mouseMove(PartialSumCanvas(), QPoint(5, 5));
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, kNoHarmonic);

  QTest::mouseClick(PartialSumCanvas(), Qt::LeftButton, {}, OnTheStrip(12));
  EXPECT_EQ(box->value(), 12);
  QTest::mouseMove(PartialSumCanvas(), QPoint(5, 5));
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, 12);
  box->setValue(kNoHarmonic);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.harmonic, kNoHarmonic);
}

// Page 2's T follows the main window's period (10 s without one) until the
// slider moves it; the slider's steps are logarithmic from 2 s to 200 s.
TEST_F(WorkshopWindowTest, LinePeriodFollowsTheMainWindowUntilTheSliderMoves) {
  ShowPage(WorkshopPage::kSeriesToIntegral);
  auto* slider = Control<QSlider>("Werkstatt_T_Regler");
  auto* value = Control<QLabel>("Werkstatt_T_Wert");
  EXPECT_EQ(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period, 10.0L);
  EXPECT_EQ(value->text(), QStringLiteral("10.00 s"));
  session_->ChoosePeriod(kPeriod4s);
  EXPECT_EQ(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period, 4.0L);
  EXPECT_EQ(value->text(), QStringLiteral("4.00 s"));

  slider->setValue(slider->maximum());
  EXPECT_NEAR(static_cast<double>(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period), 200.0,
              1e-9);
  slider->setValue(slider->maximum() / 2);
  EXPECT_NEAR(static_cast<double>(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period), 20.0,
              1e-9);
  session_->ChoosePeriod(0);
  EXPECT_NEAR(static_cast<double>(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period), 20.0,
              1e-9);

  Control<QRadioButton>("Werkstatt_Cn")->click();
  EXPECT_FALSE(ViewOf(WorkshopPage::kSeriesToIntegral).lines.times_period);
  Control<QRadioButton>("Werkstatt_T_mal_Cn")->click();
  EXPECT_TRUE(ViewOf(WorkshopPage::kSeriesToIntegral).lines.times_period);
}

// Playing lets T grow frame by frame up to 200 s and stops there; the
// button stops it before; closing the workshop stops it too.
TEST_F(WorkshopWindowTest, PlayingGrowsTheLinePeriodToTheEnd) {
  ShowPage(WorkshopPage::kSeriesToIntegral);
  auto* play = Control<QPushButton>("Werkstatt_Abspielen");
  EXPECT_EQ(play->text(), QStringLiteral("Abspielen"));
  play->click();
  EXPECT_TRUE(workshop_->Playing());
  EXPECT_EQ(play->text(), QStringLiteral("Anhalten"));
  QTest::qWait(300);
  // Stopped before T is read: reading the view lets a frame that is due run.
  play->click();
  EXPECT_FALSE(workshop_->Playing());
  const long double grown = ViewOf(WorkshopPage::kSeriesToIntegral).lines.period;
  EXPECT_GT(grown, 10.0L);
  QTest::qWait(100);
  EXPECT_EQ(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period, grown);

  Control<QSlider>("Werkstatt_T_Regler")->setValue(995);
  play->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !workshop_->Playing(); }, 5000));
  EXPECT_EQ(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period, 200.0L);
  EXPECT_EQ(play->text(), QStringLiteral("Abspielen"));

  // At the end, playing starts from the shortest period again.
  play->click();
  QTest::qWait(50);
  EXPECT_LT(ViewOf(WorkshopPage::kSeriesToIntegral).lines.period, 10.0L);
  workshop_->close();
  EXPECT_FALSE(workshop_->Playing());
}

// A preset, a period, a colour state and typed points redraw the page at
// once; points that break a rule show the hint until they pass again.
TEST_F(WorkshopWindowTest, FollowsTheSessionLive) {
  const QImage before = CanvasOf(WorkshopPage::kPartialSums).Image();
  session_->LoadPreset(kRectangle);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.power, 0.5L);  // E = 1, T = 2 s
  EXPECT_FALSE(CanvasOf(WorkshopPage::kPartialSums).Image() == before);
  session_->ChoosePeriod(kPeriod4s);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.period, 4.0L);
  Click("Bhintergrund");
  EXPECT_FALSE(ViewOf(WorkshopPage::kPartialSums).scheme.white_background);

  ShowPage(WorkshopPage::kEnergy);
  session_->LoadPreset(kTriangle);
  EXPECT_EQ(ViewOf(WorkshopPage::kEnergy).energy.energy, 2.0L / 3.0L);
  // Typed into the main window, with the workshop open beside it.
  // (The main window counts as active while its workshop is; the focus
  // must really be back in it.)
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form_.get(); }));
  TypeAndTab("Eu1", QStringLiteral("0.5"));
  EXPECT_FALSE(ViewOf(WorkshopPage::kEnergy).pulse_ready);
  TypeAndTab("Eu1", QStringLiteral("0"));
  EXPECT_TRUE(ViewOf(WorkshopPage::kEnergy).pulse_ready);
  TypeAndTab("Eu2", QStringLiteral("0.5"));
  EXPECT_EQ(ViewOf(WorkshopPage::kEnergy).energy.energy, 0.5L * 0.5L * 2.0L / 3.0L);
}

// Changes that come faster than the event loop (a drag in the main window)
// are drawn once, in their latest state.
TEST_F(WorkshopWindowTest, DrawsABurstOfChangesOnceInItsLatestState) {
  const QImage before = CanvasOf(WorkshopPage::kPartialSums).Image();
  session_->LoadPreset(kTriangle);
  session_->LoadPreset(kRectangle);
  session_->ChoosePeriod(kPeriod4s);
  EXPECT_TRUE(CanvasOf(WorkshopPage::kPartialSums).Image() == before);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.period, 4.0L);
  EXPECT_EQ(ViewOf(WorkshopPage::kPartialSums).partial_sums.power, 0.25L);  // E = 1, T = 4 s
}

// Using the workshop and closing it leave the session and the main
// window's drawing as they were.
TEST_F(WorkshopWindowTest, ClosingChangesNothingInTheMainWindow) {
  session_->LoadPreset(kRectangle);
  session_->ChoosePeriod(kPeriod4s);
  const SessionState state = session_->State();
  const QImage drawing = form_->Canvas().copy();
  Control<QSlider>("Werkstatt_N_Regler")->setValue(150);
  QTest::mouseMove(PartialSumCanvas(), OnTheStrip(3));
  ShowPage(WorkshopPage::kSeriesToIntegral);
  Control<QSlider>("Werkstatt_T_Regler")->setValue(700);
  ShowPage(WorkshopPage::kEnergy);
  workshop_->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(session_->State() == state);
  EXPECT_TRUE(form_->Canvas() == drawing);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(WorkshopWindowTest, EveryControlIsNamedForAScreenReader) {
  const QStringList names = WorkshopSpokenControlNames();
  EXPECT_EQ(names.size(), 11);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QWidget* control = workshop_->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(spoken, nullptr);
    EXPECT_FALSE(spoken->text(QAccessible::Name).trimmed().isEmpty());
    EXPECT_FALSE(spoken->text(QAccessible::Description).trimmed().isEmpty());
  }
  // Every slider, spin box and button of the workshop is among them.
  for (QWidget* widget : workshop_->findChildren<QWidget*>()) {
    if (qobject_cast<QSlider*>(widget) || qobject_cast<QSpinBox*>(widget) ||
        qobject_cast<QAbstractButton*>(widget)) {
      if (qobject_cast<QTabBar*>(widget->parentWidget())) continue;  // the tabs' scroll buttons
      EXPECT_TRUE(names.contains(widget->objectName())) << widget->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace spektralyse
