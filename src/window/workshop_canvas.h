#pragma once

// One page of the workshop as the screen shows it: the page's view,
// computed for the widget's size at the screen's density, drawn into an
// off-screen image that paintEvent only copies, as the main window does.
// It draws again when it is shown or resized and when the workshop asks,
// and reports where the mouse is, so the workshop can pick a harmonic
// from the strip under it.
//
// A window larger than the default draws the page scaled up
// (WorkshopDrawingScale of the window's size): the view is computed for a
// canvas of the widget's size divided by the scale, at the screen's
// density times the scale, so fonts and lines grow with the window (full
// screen for a presentation) and the layout stays that of the default
// size.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "qimage_surface.h"
#include "workshop_page.h"

namespace spektralyse {

class WorkshopCanvasWidget final : public QWidget {
  Q_OBJECT

 public:
  // compute gives the page's view for a canvas, measured on the surface it
  // is drawn on; it is asked at every redraw.
  using Compute = std::function<std::unique_ptr<PageView>(DrawingSurface&, const WorkshopCanvas&)>;
  explicit WorkshopCanvasWidget(Compute compute, QWidget* parent = nullptr);

  // Computes the view for the present size and draws it, if the page is
  // shown; a hidden page draws when it is shown.
  void Redraw();

  // The view of the last drawing (none before the first) and its image.
  const PageView* View() const { return view_.get(); }
  const QImage& Image() const { return image_; }
  // The drawing's scale at the window's present size.
  double Scale() const;

 signals:
  // The mouse over the page, in the view's logical pixels, and leaving it.
  void Hovered(int x, int y);
  void Clicked(int x, int y);
  void Left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The image at the widget's size and the screen's density, made anew
  // when either or the scale changed.
  void FitImage();
  // A point of the widget in the view's logical pixels.
  QPoint ViewPoint(QPointF at) const;

  Compute compute_;
  std::unique_ptr<PageView> view_;
  QImage image_;
  std::unique_ptr<QImageSurface> surface_;
};

}  // namespace spektralyse
