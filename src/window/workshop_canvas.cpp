#include "workshop_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "workshop_drawing.h"

namespace spektralyse {

WorkshopCanvasWidget::WorkshopCanvasWidget(Compute compute, QWidget* parent)
    : QWidget(parent), compute_(std::move(compute)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(480, 300);
}

void WorkshopCanvasWidget::FitImage() {
  const qreal ratio = devicePixelRatioF();
  const QSize device_size = size() * ratio;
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
  view_ = compute_({width(), height(), devicePixelRatioF()});
  DrawWorkshopView(*surface_, view_);
  update();
}

void WorkshopCanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  painter.drawImage(exposed, image_,
                    QRectF(QPointF(exposed.topLeft()) * image_.devicePixelRatio(),
                           QSizeF(exposed.size()) * image_.devicePixelRatio()));
}

void WorkshopCanvasWidget::resizeEvent(QResizeEvent*) { Redraw(); }

void WorkshopCanvasWidget::showEvent(QShowEvent*) { Redraw(); }

void WorkshopCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit Hovered(at.x(), at.y());
}

void WorkshopCanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  emit Clicked(at.x(), at.y());
}

void WorkshopCanvasWidget::leaveEvent(QEvent*) { emit Left(); }

}  // namespace spektralyse
