// Start-up, and showing the session in the controls and the drawing.

#include "main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "entry_edit.h"
#include "view_drawing.h"
#include "window_placement.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

constexpr unsigned kEverything =
    kPointsChanged | kChoicesChanged | kSchemeChanged | kTableChanged | kPlotsChanged;

// The client area at the screen's density: the same logical geometry with
// more device pixels on a high-density screen, so lines and text stay sharp.
QImage CanvasImage(qreal device_pixel_ratio) {
  QImage image(QSize(kClientWidth, kClientHeight) * device_pixel_ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(device_pixel_ratio);
  return image;
}

}  // namespace

MainWindow::MainWindow(Session& session, MessageDialogs& dialogs, const ScreenAccess& screen,
                       QString bitmap_folder, FileDialogs* file_dialogs, QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogs_(dialogs),
      screen_(screen),
      bitmap_folder_(std::move(bitmap_folder)),
      own_file_dialogs_(this),
      file_dialogs_(file_dialogs != nullptr ? *file_dialogs : own_file_dialogs_),
      history_(session),
      form_(session, dialogs, *this, history_),
      files_(session, form_, dialogs, history_, *this),
      drawing_(session, history_, form_, *this),
      canvas_(CanvasImage(screen.DevicePixelRatio())),
      surface_(canvas_) {
  BuildControls();
  BuildFileActions();
  BuildEditingActions();
  BuildWorkshopAction();
  BuildLanguageActions();
  subscription_ = session_.Subscribe([this](unsigned changes) { ShowSession(changes); });
  StartUp();
}

MainWindow::~MainWindow() { session_.Unsubscribe(subscription_); }

QAction* MainWindow::AddWindowAction(QAction* action, const QList<QKeySequence>& keys) {
  action->setShortcuts(keys);
  // Everywhere in the window, also while an edit has the focus.
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  return action;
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
  ShowTexts();
  ShowSession(kEverything);
  show();
  repaint();
}

void MainWindow::ShowSession(unsigned changes) {
  // Showing the session is no user's leaving of an edit: an edit disabled
  // under the focus (fewer points opened, a count undone) runs no check.
  const QScopedValueRollback showing(showing_session_, true);
  const FormShown shown = ShowForm(session_.State());
  if (changes & kChoicesChanged) ShowChoices(shown);
  if (changes & kPointsChanged) ShowPoints(shown);
  if (changes & kSchemeChanged) ApplyWindowColors(shown);
  if (changes & kTableChanged) ShowTable(shown);
  if (changes & (kFileChanged | kTextsChanged)) ShowTexts();
  // A view chosen for an opened exercise is a change to save too.
  setWindowModified(history_.Modified());
  if (changes & kPlotsChanged) {
    // A drag draws once per round of the event loop, after the moves it got.
    if (drawing_.Dragging()) {
      scheduled_redraw_.Schedule();
    } else {
      Redraw();
    }
  }
}

void MainWindow::ShowChoices(const FormShown& shown) {
  // Setting an index from here raises no user event: the lists report
  // only the user's choice (activated).
  CBwahl_->setCurrentIndex(shown.preset);
  CB_T_->setCurrentIndex(shown.period);
  CB_fmax_->setCurrentIndex(shown.frequency_range);
  RGlinear_items_->button(shown.scale)->setChecked(true);
}

void MainWindow::ShowTable(const FormShown& shown) {
  B_koeff_->setVisible(shown.table_button);
  SG_koeff_->setVisible(shown.table);
}

void MainWindow::Redraw() {
  scheduled_redraw_.Cancel();
  ++redraw_count_;
  view_ = ComputeView(session_.State());
  drawing_.Drawn(view_);
  DrawView(surface_, view_);
  for (int n = 0; n < kTableHarmonics; ++n) {
    for (int column = 1; column <= kTableDataColumns; ++column) {
      QTableWidgetItem* cell = SG_koeff_->item(n + 1, column);
      const QString text = QString::fromStdString(view_.table[n][column - 1]);
      if (cell->text() != text) cell->setText(text);
    }
  }
  // The panel covers the canvas's left edge: only what lies right of it
  // shows the drawing.
  update(QRect(PStuetz_->geometry().right() + 1, 0, width(), height()));
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  const qreal ratio = canvas_.devicePixelRatio();
  painter.drawImage(exposed, canvas_,
                    QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
  DrawSelection(painter);
}

}  // namespace spektralyse
