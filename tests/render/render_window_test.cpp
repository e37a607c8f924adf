// A request brought into the session, the window showing it, and the
// images and vectors made from that state.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <map>
#include <memory>

#include "main_window.h"
#include "recording_surface.h"
#include "render_session.h"
#include "view_drawing.h"
#include "window_pictures.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

class RenderWindowTest : public ::testing::Test {
 protected:
  // A fresh session in the state of the request, shown in a window; the
  // refusal of the points, if any.
  std::string Drive(const RenderRequest& request) {
    form_.reset();
    form_ = std::make_unique<MainWindow>(dialogs_, screen_);
    return ApplyRequest(form_->session(), request, false);
  }
  const SessionState& State() const { return form_->session().State(); }
  static RenderRequest Preset(int index, std::optional<int> period_index = std::nullopt) {
    RenderRequest request;
    request.preset_index = index;
    request.period_index = period_index;
    return request;
  }

  UnseenScreen screen_;
  UnseenDialogs dialogs_;
  std::unique_ptr<MainWindow> form_;
};

TEST_F(RenderWindowTest, EveryPeriodAndFrequencyReachesTheSettings) {
  for (int i = 0; i < static_cast<int>(std::size(kRenderPeriods)); ++i) {
    ASSERT_EQ(Drive(Preset(10, i)), "");
    EXPECT_EQ(form_->Settings().period_T, kRenderPeriods[i]) << i;
    EXPECT_EQ(form_->findChild<QComboBox*>("CB_T")->currentIndex(), i);
  }
  for (int i = 0; i < static_cast<int>(std::size(kRenderFrequencies)); ++i) {
    RenderRequest request = Preset(10);
    request.frequency_index = i;
    ASSERT_EQ(Drive(request), "");
    EXPECT_EQ(form_->Settings().f_max, kRenderFrequencies[i]) << i;
    EXPECT_EQ(form_->Settings().f_min, -0.2L * kRenderFrequencies[i]) << i;
  }
}

TEST_F(RenderWindowTest, ScaleColoursAndTable) {
  RenderRequest request = Preset(10, 4);
  request.linear_scale = false;
  request.scheme = RenderScheme::kBlack;
  request.table = true;
  ASSERT_EQ(Drive(request), "");
  EXPECT_FALSE(form_->Settings().linear_scale);
  EXPECT_FALSE(form_->Scheme().white_background);
  EXPECT_TRUE(form_->findChild<QTableWidget*>("SG_koeff")->isVisible());

  request.scheme = RenderScheme::kMono;
  request.table = false;
  ASSERT_EQ(Drive(request), "");
  EXPECT_TRUE(form_->Scheme().white_background);
  EXPECT_FALSE(form_->Scheme().color_mode);
  EXPECT_FALSE(form_->findChild<QTableWidget*>("SG_koeff")->isVisible());
}

TEST_F(RenderWindowTest, TypedPointsBecomeTheSignal) {
  RenderRequest request;
  request.points = {{"-0.5", "0"}, {"-0.5", "1"}, {" 0.5", "1e0"}, {"0.5", "0"}};
  request.period_index = 0;
  ASSERT_EQ(Drive(request), "");
  const SupportPoints& points = form_->Points();
  ASSERT_EQ(points.count, 4);
  const long double t[] = {-0.5L, -0.5L, 0.5L, 0.5L};
  const long double u[] = {0.0L, 1.0L, 1.0L, 0.0L};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(points.t[k], t[k - 1]) << k;
    EXPECT_EQ(points.u[k], u[k - 1]) << k;
  }
  // No point of the first preset is left over beyond the count.
  for (int k = 5; k <= kMaxSupportPoints; ++k) EXPECT_EQ(points.t[k], 0.0L) << k;
  EXPECT_EQ(form_->findChild<QComboBox*>("CBwahl")->currentIndex(), -1);
  EXPECT_EQ(form_->Settings().period_T, 2.0L);
}

TEST_F(RenderWindowTest, RefusedPointsStopTheRequest) {
  RenderRequest request;
  request.points = {{"0", "0"}, {"0.5", "2"}, {"1", "0"}};
  request.period_index = 3;
  EXPECT_EQ(Drive(request),
            "Ihre Eingabe   2   liegt ausserhalb des zulässigen Wertebereiches!\r"
            "                       -1.000 <= Zahl <= +1.000");
  EXPECT_EQ(form_->findChild<QComboBox*>("CB_T")->currentIndex(), -1);
}

std::vector<RenderRequest> DrawingStates() {
  std::vector<RenderRequest> states(5);
  states[1].preset_index = 10;
  states[1].period_index = 4;
  states[2].preset_index = 10;
  states[2].period_index = 8;
  states[2].frequency_index = 0;
  states[2].linear_scale = false;
  states[2].scheme = RenderScheme::kBlack;
  states[2].table = true;
  states[3].points = {{"-1", "0"}, {"-0.2", "0.8"}, {"0.3", "-0.6"}, {"0.3", "0.4"}, {"1", "0"}};
  states[3].period_index = 1;
  states[3].scheme = RenderScheme::kMono;
  states[4].preset_index = 15;
  states[4].period_index = 0;
  states[4].frequency_index = 2;
  return states;
}

TEST_F(RenderWindowTest, PaintedDrawingIsTheWindowsOwn) {
  for (const RenderRequest& state : DrawingStates()) {
    ASSERT_EQ(Drive(state), "");
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    PaintDrawing(State(), image);
    EXPECT_TRUE(image == form_->Canvas()) << "preset " << state.preset_index.value_or(-1);
  }
}

// The window image shows the window's drawing wherever no control covers it.
TEST_F(RenderWindowTest, WindowImageShowsTheDrawingAroundTheControls) {
  for (const RenderRequest& state : DrawingStates()) {
    ASSERT_EQ(Drive(state), "");
    const QImage image = WindowImage(State()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(kClientWidth, kClientHeight));
    QRegion controls;
    for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) controls += child->geometry();
    }
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (controls.contains(QPoint(x, y))) continue;
        ++compared;
        if (image.pixel(x, y) != form_->Canvas().pixel(x, y)) ++differing;
      }
    }
    EXPECT_GT(compared, 250000);
    EXPECT_EQ(differing, 0);
  }
}

using SegmentCounts = std::map<QString, int>;  // colour "#rrggbb" -> segments

// The line segments of an SVG by colour: every step of a polyline in its
// stroke colour, and every filled box (a wide axis-parallel line) in its
// fill colour.
SegmentCounts SvgSegments(const QByteArray& svg, int& ellipses) {
  SegmentCounts counts;
  QXmlStreamReader reader(svg);
  std::vector<QXmlStreamAttributes> groups;
  const auto inherited = [&groups](const char* name) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      if (group->hasAttribute(QLatin1String(name)))
        return group->value(QLatin1String(name)).toString();
    }
    return QString();
  };
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement() && reader.name() == QLatin1String("g")) groups.pop_back();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("g")) {
      groups.push_back(reader.attributes());
    } else if (reader.name() == QLatin1String("polyline")) {
      const auto points = reader.attributes().value(QLatin1String("points")).trimmed().split(u' ');
      counts[inherited("stroke")] += static_cast<int>(points.size()) - 1;
    } else if (reader.name() == QLatin1String("rect") &&
               inherited("stroke") == QLatin1String("none")) {
      counts[inherited("fill")] += 1;
    } else if (reader.name() == QLatin1String("circle") ||
               reader.name() == QLatin1String("ellipse")) {
      ++ellipses;
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return counts;
}

QString ColourName(Color color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color)).name();
}

TEST_F(RenderWindowTest, SvgHoldsEveryCurveVertex) {
  for (const RenderRequest& state : DrawingStates()) {
    ASSERT_EQ(Drive(state), "");
    int ellipses = 0;
    const SegmentCounts svg = SvgSegments(SvgFile(State()), ellipses);

    RecordingSurface recording;
    DrawView(recording, ComputeView(State()));
    SegmentCounts drawn;
    int drawn_ellipses = 0;
    for (const DrawCall& call : recording.Calls()) {
      if (call.kind == DrawKind::kEllipse) ++drawn_ellipses;
      if (call.kind == DrawKind::kLineTo && (call.x1 != call.x2 || call.y1 != call.y2)) {
        ++drawn[ColourName(call.state.pen_color)];
      }
    }
    const ColorScheme& scheme = form_->Scheme();
    // U(t) and |U(f)| with its phase alone are some thousand segments.
    EXPECT_GT(drawn[ColourName(scheme.curve_color)], 1000);
    for (Color curve : {scheme.curve_color, scheme.accent_color}) {
      const QString colour = ColourName(curve);
      EXPECT_EQ(svg.contains(colour) ? svg.at(colour) : 0, drawn[colour]) << colour.toStdString();
    }
    EXPECT_EQ(ellipses, drawn_ellipses);
  }
}

}  // namespace
}  // namespace spektralyse
