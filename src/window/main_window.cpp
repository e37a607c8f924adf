// Start-up, the central redraw and the choices of preset, period, frequency
// range and magnitude scale.

#include "main_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "consistency_rules.h"
#include "entry_edit.h"
#include "presets.h"
#include "time_plots.h"
#include "view_drawing.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

// f_max of the items of CB_fmax.
constexpr std::array<long double, 5> kFrequencyRanges = {0.25L, 0.5L, 1.0L, 2.0L, 5.0L};
constexpr int kDefaultFrequencyRange = 4;

// The client area at the screen's density: the same logical geometry with
// more device pixels on a high-density screen, so lines and text stay sharp.
QImage CanvasImage(qreal device_pixel_ratio) {
  QImage image(QSize(kClientWidth, kClientHeight) * device_pixel_ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(device_pixel_ratio);
  return image;
}

// The first redraw's density: the first preset on the default frequency
// axis and scale, as Form_create sets them up.
SampledDensity SampleFirstDensity() {
  SupportPoints points;
  LoadPreset(points, 0);
  return SampleDensityAhead(points, DisplaySettings{});
}

}  // namespace

Form1::Form1(MessageDialogs& dialogs, const ScreenAccess& screen, QString bitmap_folder,
             QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      screen_(screen),
      bitmap_folder_(std::move(bitmap_folder)),
      // On a thread of its own; where none can be started, in the first redraw.
      first_density_(std::async(std::launch::async | std::launch::deferred, SampleFirstDensity)),
      canvas_(CanvasImage(screen.DevicePixelRatio())),
      surface_(canvas_) {
  BuildControls();
  Form_create();
}

Form1::~Form1() = default;

bool Form1::ScreenIs96Dpi() const { return screen_.LogicalDpiX() == 96; }

void Form1::Form_create() {
  const QSize screen_size = screen_.Size();
  if (const auto hint = ScreenHint(ScreenIs96Dpi(), screen_size.width(), screen_size.height())) {
    dialogs_.Show(DialogType::kInformation, *hint, DialogButtons::kOk);
  }
  // Every number is written and read with '.' by the program's own number
  // text functions, whatever the locale; there is nothing to set here.

  setFixedSize(kClientWidth, kClientHeight);
  const WindowPosition position = PlaceWindow(screen_size.width(), screen_size.height());
  move(position.left, position.top);
  setWindowTitle(QString::fromStdString(WindowCaption()));

  ClearCanvas(surface_, scheme_);
  ClearSupportPoints();
  LoadPreset(points_, 0);
  CBwahl_->setCurrentIndex(0);
  EnableSupportEdits(points_.count);
  RefreshSupportPanel();

  RGlinear_items_->button(0)->setChecked(true);
  settings_.linear_scale = true;
  B_sw_->setVisible(scheme_.color_mode);
  SetSchemeColors(scheme_);
  ApplyWindowColors();
  show();

  SetUpCoefficientTable(table_);
  SG_koeff_->hide();
  ShowCoefficientTexts();
  B_koeff_->hide();
  RedrawAll();
  repaint();
}

void Form1::RedrawAll() {
  EnableSupportEdits(points_.count);
  RefreshSupportPanel();
  const int period_index = CB_T_->currentIndex();
  std::optional<SampledDensity> ahead;
  if (first_density_.valid()) ahead.emplace(first_density_.get());  // the first redraw only
  DrawView(surface_, points_, period_index, scheme_, settings_, spectra_, table_,
           ahead ? &*ahead : nullptr);
  if (period_index != kNoPeriod) ShowCoefficientTexts();
  update();
}

void Form1::CBchange() {
  HideCoefficientTable();
  LoadPreset(points_, CBwahl_->currentIndex());
  RefreshSupportPanel();
  CB_T_->setCurrentIndex(kNoPeriod);
  CB_fmax_->setCurrentIndex(kDefaultFrequencyRange);
  settings_.f_min = -1.0L;
  settings_.f_max = 5.0L;
  RedrawAll();
}

void Form1::CB_Change(QComboBox* sender) {
  if (sender == CB_T_) B_koeff_->show();
  if (sender == CB_fmax_) {
    const int index = CB_fmax_->currentIndex();
    if (index >= 0 && index < static_cast<int>(kFrequencyRanges.size())) {
      settings_.f_max = kFrequencyRanges[static_cast<std::size_t>(index)];
    }
    settings_.f_min = (-settings_.f_max) * 0.2L;
  }
  RedrawAll();
}

void Form1::Rglinclick() {
  const int item = RGlinear_items_->checkedId();
  if (item == 0) settings_.linear_scale = true;
  if (item == 1) settings_.linear_scale = false;
  RedrawAll();
}

void Form1::BstuetzendeClick() {
  const ConsistencyVerdict verdict = CheckSupportPoints(points_);
  if (!verdict.ok()) {
    dialogs_.Show(DialogType::kError, ConsistencyMessage(verdict), DialogButtons::kOk);
    if (verdict.rule == ConsistencyRule::kFirstVoltage) FocusAndSelect(Eu_[1]);
    return;
  }
  RedrawAll();
}

void Form1::ClearDrawing() {
  ClearCanvas(surface_, scheme_);
  update();
}

void Form1::HideCoefficientTable() {
  B_koeff_->hide();
  SG_koeff_->hide();
}

void Form1::ShowCoefficientTexts() {
  for (int row = 0; row < kTableRows; ++row) {
    for (int column = 0; column < kTableColumns; ++column) {
      SG_koeff_->item(row, column)->setText(QString::fromStdString(table_.Cell(column, row)));
    }
  }
}

void Form1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The raster engine shares a large image copy out among a pool of threads;
  // at start-up that means starting the threads, which costs several times
  // the copy itself (a few tenths of a millisecond). Bands of 64 rows are
  // below the size it shares out, so the copy stays on this thread.
  constexpr int kBandRows = 64;
  const qreal ratio = canvas_.devicePixelRatio();
  const QRectF exposed(event->rect());
  for (int top = 0; top < canvas_.height(); top += kBandRows) {
    const QRect band(0, top, canvas_.width(), std::min(kBandRows, canvas_.height() - top));
    const QRectF target(QPointF(band.topLeft()) / ratio, QSizeF(band.size()) / ratio);
    if (target.intersects(exposed)) painter.drawImage(target, canvas_, band);
  }
}

}  // namespace spektralyse
