// Start-up, and showing the program's frame in the controls and the drawing.

#include "main_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "entry_edit.h"
#include "window_placement.h"
#include "window_texts.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

// The client area at the screen's density: the same logical geometry with
// more device pixels on a high-density screen, so lines and text stay sharp.
QImage CanvasImage(qreal device_pixel_ratio) {
  QImage image(QSize(kClientWidth, kClientHeight) * device_pixel_ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(device_pixel_ratio);
  return image;
}

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

MainWindow::MainWindow(MessageDialogs& dialogs, const ScreenAccess& screen, QString bitmap_folder,
                       FileDialogs* file_dialogs, QWidget* parent)
    : MainWindow(Session().State(), dialogs, screen, std::move(bitmap_folder), file_dialogs,
                 parent) {}

MainWindow::MainWindow(SessionState start, MessageDialogs& dialogs, const ScreenAccess& screen)
    : MainWindow(std::move(start), dialogs, screen, QStringLiteral("."), nullptr, nullptr) {}

MainWindow::MainWindow(SessionState start, MessageDialogs& dialogs, const ScreenAccess& screen,
                       QString bitmap_folder, FileDialogs* file_dialogs, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      screen_(screen),
      bitmap_folder_(std::move(bitmap_folder)),
      own_file_dialogs_(this),
      file_dialogs_(file_dialogs != nullptr ? *file_dialogs : own_file_dialogs_),
      program_({dialogs, *this, *this, *this}, std::move(start)),
      canvas_(CanvasImage(screen.DevicePixelRatio())),
      surface_(canvas_) {
  BuildControls();
  BuildActions();
  program_.SetChangeListener([this] {
    // A drag shows its moves once per round of the event loop.
    if (program_.Dragging()) {
      scheduled_frame_.Schedule();
    } else {
      ShowFrameNow();
    }
  });
  StartUp();
}

MainWindow::~MainWindow() {
  program_.SetChangeListener(nullptr);
  // The workshop, a child window that uses the program, goes before it.
  delete findChild<WorkshopWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

bool MainWindow::ScreenIs96Dpi() const { return screen_.LogicalDpiX() == 96; }

void MainWindow::StartUp() {
  const QSize screen_size = screen_.Size();
  const bool small_screen =
      screen_size.width() < kSmallestScreenWidth || screen_size.height() < kSmallestScreenHeight;
  if (const QString hint = ScreenHint(ScreenIs96Dpi(), small_screen); !hint.isEmpty()) {
    dialogs_.Show(DialogType::kInformation, hint.toStdString(), DialogButtons::kOk);
  }
  setFixedSize(kClientWidth, kClientHeight);
  const WindowPosition position = PlaceWindow(screen_size.width(), screen_size.height());
  move(position.left, position.top);
  ShowFrameNow();
  show();
  repaint();
}

void MainWindow::ShowFrameNow() {
  scheduled_frame_.Cancel();
  ShowFrame(program_.TakeFrame());
}

void MainWindow::ShowFrame(const Frame& frame) {
  // Showing a frame is no user's leaving of an edit: an edit disabled under
  // the focus (fewer points opened, a count undone) runs no check.
  const QScopedValueRollback showing(showing_frame_, true);
  for (const ControlState& state : frame.controls) {
    const ControlState* before = shown_.Control(state.name);
    if (state.kind == ControlKind::kEdit ? (frame.refresh & kShowPoints) != 0
                                         : before == nullptr || !(*before == state)) {
      ShowControl(state);
    }
  }
  if (frame.scale_background != shown_.scale_background || frame.scale_text != shown_.scale_text ||
      shown_.controls.empty()) {
    // The scale's radio group stands on the drawing and takes its colours.
    auto* scale = static_cast<QGroupBox*>(ControlWidget("RGlinear"));
    QPalette palette = scale->palette();
    palette.setColor(QPalette::Window, ToQColor(frame.scale_background));
    palette.setColor(QPalette::WindowText, ToQColor(frame.scale_text));
    palette.setColor(QPalette::ButtonText, ToQColor(frame.scale_text));
    scale->setPalette(palette);
  }
  if (frame.refresh & kRedrawView) ShowTable(frame);
  setWindowTitle(QString::fromStdString(frame.caption));
  setWindowModified(frame.modified);
  ShowActions(frame);
  ShowCursor(frame.cursor);
  if (frame.mark != shown_.mark) update();
  shown_ = frame;
  if (frame.refresh & kRedrawView) Redraw();
  if (auto* workshop = findChild<WorkshopWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    workshop->ShowFrame(frame);
  }
}

void MainWindow::ShowControl(const ControlState& state) {
  QWidget* widget = ControlWidget(state.name);
  if (auto* edit = qobject_cast<EntryEdit*>(widget)) {
    const QString text = QString::fromStdString(state.text);
    // Rewriting an unchanged text would only move the caret.
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(state.enabled);
  } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
    // Setting an index from here raises no user event: the lists report
    // only the user's choice (activated).
    list->setCurrentIndex(state.selected);
  } else if (qobject_cast<QGroupBox*>(widget) != nullptr) {
    if (QAbstractButton* item = scale_items_->button(state.selected)) item->setChecked(true);
  } else if (widget != nullptr) {
    widget->setVisible(state.visible);
  }
}

void MainWindow::ShowTable(const Frame& frame) {
  auto* grid = static_cast<QTableWidget*>(ControlWidget("SG_koeff"));
  for (int n = 0; n < kTableHarmonics; ++n) {
    for (int column = 1; column <= kTableDataColumns; ++column) {
      QTableWidgetItem* cell = grid->item(n + 1, column);
      const QString text = QString::fromStdString(frame.table[n][column - 1]);
      if (cell->text() != text) cell->setText(text);
    }
  }
}

void MainWindow::Redraw() {
  ++redraw_count_;
  program_.DrawView(surface_);
  // The panel covers the canvas's left edge: only what lies right of it
  // shows the drawing.
  update(QRect(ControlWidget("PStuetz")->geometry().right() + 1, 0, width(), height()));
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  const qreal ratio = canvas_.devicePixelRatio();
  painter.drawImage(exposed, canvas_,
                    QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
  DrawSelection(painter);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ShowControlTexts();
    ShowFrameNow();
    // The drawing's texts in the new words.
    Redraw();
  }
  QWidget::changeEvent(event);
}

}  // namespace spektralyse
