// Building the workshop from its pages' descriptions, naming its controls
// for screen readers, and showing the program's frame of it.

#include "workshop_window.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

#include "arial_font.h"
#include "scaled_style.h"
#include "whole_text_spin_box.h"
#include "workshop_canvas.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

constexpr int kWindowWidth = 1040;
constexpr int kWindowHeight = 720;
// At scale 1: a slider narrower than this could hardly be moved step by
// step; the room for a value such as T's "200.00 s"; the gap before a
// control that has a label of its own.
constexpr int kSmallestSliderWidth = 160;
constexpr int kValueWidth = 70;
constexpr int kGroupGap = 24;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

WorkshopWindow::WorkshopWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
  setObjectName(QStringLiteral("Werkstatt"));
  // No minimum of its own: the layout's, each page's canvas at its smallest
  // with the controls under it at their size, is the smallest at which
  // everything fits.
  resize(kWindowWidth, kWindowHeight);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Werkstatt_Seiten"));
  for (int index = 0; index < program_.Workshop().PageCount(); ++index) {
    pages_->addTab(BuildPage(index), QString());
  }
  connect(pages_, &QTabWidget::currentChanged, this,
          [this](int index) { program_.ShowWorkshopPage(index); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pages_);

  play_timer_ = new QTimer(this);
  connect(play_timer_, &QTimer::timeout, this, [this] { program_.WorkshopPlayFrame(); });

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

  ShowTexts();
  ShowFrame(program_.LookAtFrame());
  ScaleControls(1.0);
}

QWidget* WorkshopWindow::BuildPage(int index) {
  const WorkshopPagePlugin& page = program_.Workshop().Page(index);
  auto* widget = new QWidget;
  auto* canvas =
      new WorkshopCanvasWidget([this, index](DrawingSurface& surface, const WorkshopCanvas& size) {
        return program_.ComputeWorkshopPage(index, surface, size);
      });
  canvas->setObjectName(Text(page.PictureName()));
  canvases_.push_back(canvas);
  connect(canvas, &WorkshopCanvasWidget::Hovered, this, [this](int x, int y) {
    program_.WorkshopPointer(CanvasPoint{x, y}, false);
  });
  connect(canvas, &WorkshopCanvasWidget::Clicked, this, [this](int x, int y) {
    program_.WorkshopPointer(CanvasPoint{x, y}, true);
  });
  connect(canvas, &WorkshopCanvasWidget::Left, this,
          [this] { program_.WorkshopPointer(std::nullopt, false); });

  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(canvas, 1);
  std::map<int, QHBoxLayout*> rows;
  std::map<int, bool> stretched;
  for (const PageControl& control : page.Controls()) {
    QHBoxLayout*& row = rows[control.row];
    if (row == nullptr) {
      row = new QHBoxLayout;
      layout->addLayout(row);
    } else if (control.label != nullptr) {
      row->addSpacing(kGroupGap);
    }
    QWidget* built = BuildControl(control);
    if (control.label != nullptr && control.kind != PageControlKind::kRadio) {
      auto* label = new QLabel;
      label->setBuddy(built);
      labels_.emplace(control.name, label);
      row->addWidget(label);
    }
    const bool slider = control.kind == PageControlKind::kSlider;
    row->addWidget(built, slider ? 1 : 0);
    stretched[control.row] = stretched[control.row] || slider;
  }
  for (const auto& [row, layout_row] : rows) {
    if (!stretched[row]) layout_row->addStretch(1);
  }
  return widget;
}

QWidget* WorkshopWindow::BuildControl(const PageControl& control) {
  const std::string name = control.name;
  const auto set = [this, name](int value) {
    if (!showing_) program_.WorkshopControlSet(name, value);
  };
  QWidget* widget = nullptr;
  switch (control.kind) {
    case PageControlKind::kSlider: {
      auto* slider = new QSlider(Qt::Horizontal);
      slider->setRange(control.minimum, control.maximum);
      slider->setPageStep(control.page_step);
      connect(slider, &QSlider::valueChanged, this, set);
      widget = slider;
      break;
    }
    case PageControlKind::kSpinBox: {
      auto* box = new WholeTextSpinBox;
      box->setRange(control.minimum, control.maximum);
      connect(box, &QSpinBox::valueChanged, this, set);
      widget = box;
      break;
    }
    case PageControlKind::kRadio: {
      auto* radio = new QRadioButton;
      connect(radio, &QRadioButton::toggled, this, [set](bool on) { set(on ? 1 : 0); });
      widget = radio;
      break;
    }
    case PageControlKind::kButton: {
      auto* button = new QPushButton;
      connect(button, &QPushButton::clicked, this, [set] { set(1); });
      widget = button;
      break;
    }
    case PageControlKind::kValue:
      widget = new QLabel;
      break;
  }
  widget->setObjectName(Text(name));
  controls_.emplace(name, widget);
  described_.emplace(name, control);
  return widget;
}

void WorkshopWindow::ShowTexts() {
  const Frame frame = program_.LookAtFrame();
  setWindowTitle(Text(frame.workshop.title));
  for (int index = 0; index < pages_->count(); ++index) {
    pages_->setTabText(index, Text(frame.workshop.tabs[index].title));
  }
  for (const auto& [name, control] : described_) {
    if (control.label == nullptr) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(controls_.at(name))) {
      radio->setText(Text(control.label()));
    } else {
      labels_.at(name)->setText(Text(control.label()));
    }
    if (control.special != nullptr) {
      static_cast<QSpinBox*>(controls_.at(name))->setSpecialValueText(Text(control.special()));
    }
  }
  for (const QString& name : WorkshopSpokenControlNames()) {
    QWidget* widget = findChild<QWidget*>(name);
    if (widget == nullptr) continue;
    const WorkshopSpokenText spoken = WorkshopSpokenTextOf(name);
    widget->setAccessibleName(spoken.name);
    widget->setAccessibleDescription(spoken.description);
  }
}

void WorkshopWindow::ShowFrame(const Frame& frame) {
  const WorkshopFrame& workshop = frame.workshop;
  {
    const QScopedValueRollback showing(showing_, true);
    for (const PageControlState& state : workshop.controls) {
      QWidget* widget = controls_.at(state.name);
      const QSignalBlocker quiet(widget);
      if (auto* slider = qobject_cast<QSlider*>(widget)) {
        slider->setValue(state.value);
      } else if (auto* box = qobject_cast<QSpinBox*>(widget)) {
        box->setValue(state.value);
      } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setChecked(state.value == 1);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(Text(state.text));
      } else if (auto* value = qobject_cast<QLabel*>(widget)) {
        value->setText(Text(state.text));
      }
    }
    if (pages_->currentIndex() != workshop.page) pages_->setCurrentIndex(workshop.page);
  }
  if (workshop.playing && !play_timer_->isActive()) {
    play_timer_->start(workshop.play_milliseconds);
  } else if (!workshop.playing) {
    play_timer_->stop();
  }
  if (frame.refresh & (kRedrawView | kRedrawWorkshop)) redraw_.Schedule();
}

void WorkshopWindow::RedrawShownPage() { canvases_.at(pages_->currentIndex())->Redraw(); }

void WorkshopWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ShowTexts();
    ShowFrame(program_.LookAtFrame());
    RedrawShownPage();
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
  for (const auto& [name, control] : described_) {
    if (control.kind == PageControlKind::kSlider) {
      controls_.at(name)->setMinimumWidth(scaled(kSmallestSliderWidth));
    } else if (control.kind == PageControlKind::kValue) {
      controls_.at(name)->setMinimumWidth(scaled(kValueWidth));
    }
  }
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
  program_.WorkshopClosed();
  QWidget::hideEvent(event);
}

WorkshopWindow& ShowWorkshop(Program& program, QWidget& owner) {
  auto* workshop = owner.findChild<WorkshopWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (workshop == nullptr) workshop = new WorkshopWindow(program, &owner);
  workshop->show();
  workshop->raise();
  workshop->activateWindow();
  return *workshop;
}

}  // namespace spektralyse
