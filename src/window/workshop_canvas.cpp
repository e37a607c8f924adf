#include "workshop_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace spektralyse {
namespace {

// The smallest page, in logical pixels at scale 1: room for the header
// wrapped into its rows at the window's font, and plots still to be read.
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 380;

}  // namespace

WorkshopCanvasWidget::WorkshopCanvasWidget(Compute compute, QWidget* parent)
    : QWidget(parent), compute_(std::move(compute)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(kSmallestWidth, kSmallestHeight);
}

double WorkshopCanvasWidget::Scale() const {
  return WorkshopDrawingScale(window()->width(), window()->height());
}

void WorkshopCanvasWidget::FitImage() {
  const qreal ratio = devicePixelRatioF() * Scale();
  const QSize device_size = size() * devicePixelRatioF();
  if (!image_.isNull() && image_.size() == device_size && image_.devicePixelRatio() == ratio) {
    return;
  }
  // The surface paints on the old image until it is gone.
  surface_.reset();
  image_ = QImage(device_size, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  surface_ = std::make_unique<QImageSurface>(image_);
}

void WorkshopCanvasWidget::Redraw() {
  if (!isVisible() || size().isEmpty()) return;
  FitImage();
  const double scale = Scale();
  const WorkshopCanvas canvas{static_cast<int>(width() / scale), static_cast<int>(height() / scale),
                              devicePixelRatioF() * scale};
  view_ = compute_(*surface_, canvas);
  view_->Draw(*surface_);
  update();
}

void WorkshopCanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  const qreal ratio = devicePixelRatioF();
  painter.drawImage(exposed, image_,
                    QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
}

QPoint WorkshopCanvasWidget::ViewPoint(QPointF at) const { return (at / Scale()).toPoint(); }

void WorkshopCanvasWidget::resizeEvent(QResizeEvent*) { Redraw(); }

void WorkshopCanvasWidget::showEvent(QShowEvent*) { Redraw(); }

void WorkshopCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = ViewPoint(event->position());
  emit Hovered(at.x(), at.y());
}

void WorkshopCanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = ViewPoint(event->position());
  emit Clicked(at.x(), at.y());
}

void WorkshopCanvasWidget::leaveEvent(QEvent*) { emit Left(); }

}  // namespace spektralyse
