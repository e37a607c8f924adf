// Building the workshop, naming its controls for screen readers, and
// following the session: every change the session reports redraws the
// page shown.

#include "workshop_window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

#include "arial_font.h"
#include "scaled_style.h"
#include "whole_text_spin_box.h"
#include "workshop_canvas.h"
#include "workshop_drawing.h"
#include "workshop_period_slider.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

constexpr int kWindowWidth = 1040;
constexpr int kWindowHeight = 720;
// At scale 1: a slider narrower than this could hardly be moved step by
// step; the room for page 2's T, "200.00 s".
constexpr int kSmallestSliderWidth = 160;
constexpr int kPeriodValueWidth = 70;

int IndexOf(WorkshopPage page) { return static_cast<int>(page); }

// A label for a control, which takes the focus on its mnemonic.
QLabel* LabelFor(TextBindings& texts, QString (*text)(), QWidget* control) {
  auto* label = new QLabel;
  texts.Bind([label, text] { label->setText(text()); });
  label->setBuddy(control);
  return label;
}

}  // namespace

WorkshopWindow::WorkshopWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("Werkstatt"));
  texts_.Bind([this] { setWindowTitle(WorkshopWindowTitle()); });
  // No minimum of its own: the layout's, each page's canvas at its smallest
  // with the controls under it at their size, is the smallest at which
  // everything fits.
  resize(kWindowWidth, kWindowHeight);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Werkstatt_Seiten"));
  pages_->addTab(BuildPartialSumPage(), QString());
  pages_->addTab(BuildLinePage(), QString());
  pages_->addTab(BuildEnergyPage(), QString());
  texts_.Bind([this] {
    for (const WorkshopPage page : kWorkshopPages) {
      pages_->setTabText(IndexOf(page), WorkshopPageName(page));
    }
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pages_);
  texts_.Bind([this] { NameControls(); });

  // F11 shows the workshop full screen for a presentation and back again.
  // Escape leaves full screen, and otherwise closes the workshop as it
  // closes a dialog.
  auto* full_screen = new QShortcut(QKeySequence(Qt::Key_F11), this);
  connect(full_screen, &QShortcut::activated, this, &WorkshopWindow::ToggleFullScreen);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, [this] {
    if (isFullScreen()) {
      ToggleFullScreen();
    } else {
      this->close();
    }
  });

  subscription_ = session_.Subscribe([this](unsigned) { session_redraw_.Schedule(); });
  ShowLinePeriod();
  ScaleControls(1.0);
}

WorkshopWindow::~WorkshopWindow() { session_.Unsubscribe(subscription_); }

const WorkshopCanvasWidget& WorkshopWindow::Canvas(WorkshopPage page) const {
  return *canvases_[IndexOf(page)];
}

QWidget* WorkshopWindow::BuildPartialSumPage() {
  auto* page = new QWidget;
  auto* canvas = new WorkshopCanvasWidget(
      [this](const WorkshopCanvas& size) { return ComputePage(WorkshopPage::kPartialSums, size); });
  canvas->setObjectName(QStringLiteral("Werkstatt_Teilsummen_Bild"));
  canvases_[IndexOf(WorkshopPage::kPartialSums)] = canvas;
  connect(canvas, &WorkshopCanvasWidget::Hovered, this, &WorkshopWindow::HoverStrip);
  connect(canvas, &WorkshopCanvasWidget::Clicked, this, &WorkshopWindow::ClickStrip);
  connect(canvas, &WorkshopCanvasWidget::Left, this, &WorkshopWindow::LeaveStrip);

  order_slider_ = new QSlider(Qt::Horizontal);
  order_slider_->setObjectName(QStringLiteral("Werkstatt_N_Regler"));
  order_slider_->setRange(0, kMaxSeriesOrder);
  order_slider_->setPageStep(10);
  order_slider_->setValue(choices_.order);
  order_box_ = new WholeTextSpinBox;
  order_box_->setObjectName(QStringLiteral("Werkstatt_N_Feld"));
  order_box_->setRange(0, kMaxSeriesOrder);
  order_box_->setValue(choices_.order);
  harmonic_box_ = new WholeTextSpinBox;
  harmonic_box_->setObjectName(QStringLiteral("Werkstatt_Harmonische"));
  harmonic_box_->setRange(kNoHarmonic, kMaxSeriesOrder);
  texts_.Bind([this] { harmonic_box_->setSpecialValueText(NoHarmonicText()); });
  harmonic_box_->setValue(kNoHarmonic);
  connect(order_slider_, &QSlider::valueChanged, this, &WorkshopWindow::SetOrder);
  connect(order_box_, &QSpinBox::valueChanged, this, &WorkshopWindow::SetOrder);
  connect(harmonic_box_, &QSpinBox::valueChanged, this, &WorkshopWindow::ChooseHarmonic);

  auto* controls = new QHBoxLayout;
  controls->addWidget(LabelFor(texts_, OrderLabel, order_slider_));
  controls->addWidget(order_slider_, 1);
  controls->addWidget(order_box_);
  controls->addSpacing(24);
  controls->addWidget(LabelFor(texts_, HarmonicLabel, harmonic_box_));
  controls->addWidget(harmonic_box_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(canvas, 1);
  layout->addLayout(controls);
  return page;
}

QWidget* WorkshopWindow::BuildLinePage() {
  auto* page = new QWidget;
  auto* canvas = new WorkshopCanvasWidget([this](const WorkshopCanvas& size) {
    return ComputePage(WorkshopPage::kSeriesToIntegral, size);
  });
  canvas->setObjectName(QStringLiteral("Werkstatt_Linien_Bild"));
  canvases_[IndexOf(WorkshopPage::kSeriesToIntegral)] = canvas;

  period_slider_ = new QSlider(Qt::Horizontal);
  period_slider_->setObjectName(QStringLiteral("Werkstatt_T_Regler"));
  period_slider_->setRange(0, kPeriodSliderSteps);
  period_slider_->setPageStep(kPeriodSliderSteps / 20);
  period_value_ = new QLabel;
  period_value_->setObjectName(QStringLiteral("Werkstatt_T_Wert"));
  play_button_ = new QPushButton;
  play_button_->setObjectName(QStringLiteral("Werkstatt_Abspielen"));
  auto* times_period = new QRadioButton;
  texts_.Bind([times_period] { times_period->setText(LinesTimesPeriodText()); });
  times_period->setObjectName(QStringLiteral("Werkstatt_T_mal_Cn"));
  times_period->setChecked(choices_.lines_times_period);
  auto* alone = new QRadioButton;
  texts_.Bind([alone] { alone->setText(LinesAloneText()); });
  alone->setObjectName(QStringLiteral("Werkstatt_Cn"));
  alone->setChecked(!choices_.lines_times_period);
  line_mode_ = new QButtonGroup(page);
  line_mode_->addButton(times_period);
  line_mode_->addButton(alone);
  play_timer_ = new QTimer(this);
  play_timer_->setInterval(kPlayFrameMilliseconds);
  texts_.Bind([this] { play_button_->setText(PlayButtonText(Playing())); });
  connect(period_slider_, &QSlider::valueChanged, this, &WorkshopWindow::LinePeriodMoved);
  connect(play_button_, &QPushButton::clicked, this, &WorkshopWindow::TogglePlaying);
  connect(play_timer_, &QTimer::timeout, this, &WorkshopWindow::PlayStep);
  connect(times_period, &QRadioButton::toggled, this, &WorkshopWindow::ChooseLineMode);

  // T and the lines' mode in two rows, so that a narrow window leaves the
  // slider its room.
  auto* controls = new QHBoxLayout;
  controls->addWidget(LabelFor(texts_, LinePeriodLabel, period_slider_));
  controls->addWidget(period_slider_, 1);
  controls->addWidget(period_value_);
  controls->addWidget(play_button_);
  auto* modes = new QHBoxLayout;
  modes->addWidget(times_period);
  modes->addSpacing(24);
  modes->addWidget(alone);
  modes->addStretch(1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(canvas, 1);
  layout->addLayout(controls);
  layout->addLayout(modes);
  return page;
}

QWidget* WorkshopWindow::BuildEnergyPage() {
  auto* page = new QWidget;
  auto* canvas = new WorkshopCanvasWidget(
      [this](const WorkshopCanvas& size) { return ComputePage(WorkshopPage::kEnergy, size); });
  canvas->setObjectName(QStringLiteral("Werkstatt_Energie_Bild"));
  canvases_[IndexOf(WorkshopPage::kEnergy)] = canvas;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(canvas, 1);
  return page;
}

void WorkshopWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    ShowSession();
  }
  QWidget::changeEvent(event);
}

void WorkshopWindow::resizeEvent(QResizeEvent* event) {
  ScaleControls(WorkshopDrawingScale(width(), height()));
  QWidget::resizeEvent(event);
}

void WorkshopWindow::ScaleControls(double scale) {
  if (scale == controls_scale_) return;
  controls_scale_ = scale;
  // The fonts through the window, which every control inherits; the sizes
  // of the style (a slider's handle, a radio button's circle) through a
  // style of that scale, which each takes on its own.
  setFont(ArialFont(static_cast<int>(std::lround(kWindowFontPixels * scale))));
  auto* style = new ScaledStyle(scale);
  style->setParent(this);
  setStyle(style);
  for (QWidget* control : findChildren<QWidget*>()) control->setStyle(style);
  delete controls_style_;
  controls_style_ = style;
  const auto scaled = [scale](int size) { return static_cast<int>(std::lround(size * scale)); };
  order_slider_->setMinimumWidth(scaled(kSmallestSliderWidth));
  period_slider_->setMinimumWidth(scaled(kSmallestSliderWidth));
  period_value_->setMinimumWidth(scaled(kPeriodValueWidth));
}

void WorkshopWindow::NameControls() {
  for (const QString& name : WorkshopSpokenControlNames()) {
    QWidget* control = findChild<QWidget*>(name);
    if (control == nullptr) continue;
    const WorkshopSpokenText spoken = WorkshopSpokenTextOf(name);
    control->setAccessibleName(spoken.name);
    control->setAccessibleDescription(spoken.description);
  }
}

void WorkshopWindow::ShowSession() {
  ShowLinePeriod();
  RedrawPage(static_cast<WorkshopPage>(pages_->currentIndex()));
}

void WorkshopWindow::RedrawPage(WorkshopPage page) { canvases_[IndexOf(page)]->Redraw(); }

WorkshopView WorkshopWindow::ComputePage(WorkshopPage page, const WorkshopCanvas& canvas) {
  WorkshopChoices shown = choices_;
  if (hovered_harmonic_) shown.harmonic = *hovered_harmonic_;
  return computer_.Compute(session_.State(), shown, page, canvas);
}

void WorkshopWindow::ToggleFullScreen() {
  // The geometry is set as well: on a display without a window manager
  // (a bare X server driving a projector) nothing else would fill the
  // screen, or give the window its place back. Set after the state, it
  // would end the full screen state again.
  if (isFullScreen()) {
    showNormal();
    setGeometry(normal_geometry_);
  } else {
    normal_geometry_ = geometry();
    setGeometry(screen()->geometry());
    showFullScreen();
  }
}

void WorkshopWindow::hideEvent(QHideEvent* event) {
  // A closed workshop does not go on playing.
  if (Playing()) TogglePlaying();
  QWidget::hideEvent(event);
}

WorkshopWindow& ShowWorkshop(Session& session, QWidget& owner) {
  auto* workshop = owner.findChild<WorkshopWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (workshop == nullptr) workshop = new WorkshopWindow(session, &owner);
  workshop->show();
  workshop->raise();
  workshop->activateWindow();
  return *workshop;
}

}  // namespace spektralyse
