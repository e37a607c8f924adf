// The window on a high-density screen draws at the screen's device pixel
// ratio: the same logical geometry with twice the pixels each way.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "main_window.h"
#include "scripted_dialogs.h"
#include "window_placement.h"

namespace spektralyse {
namespace {

class DenseScreen final : public ScreenAccess {
 public:
  QSize Size() const override { return {1280, 1024}; }
  int LogicalDpiX() const override { return 96; }
  QImage Grab() const override { return QImage(Size(), QImage::Format_RGB32); }
  qreal DevicePixelRatio() const override { return 2.0; }
};

TEST(HighDensityWindowTest, DrawsAtTheScreensDevicePixelRatio) {
  ScriptedDialogs dialogs;
  const FakeScreen ordinary_screen(QSize(1280, 1024), 96);
  const DenseScreen dense_screen;
  const MainWindow ordinary(dialogs, ordinary_screen);
  const MainWindow dense(dialogs, dense_screen);

  EXPECT_EQ(ordinary.Canvas().size(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(dense.Canvas().size(), QSize(2 * kClientWidth, 2 * kClientHeight));
  EXPECT_EQ(dense.Canvas().devicePixelRatio(), 2.0);
  EXPECT_EQ(dense.Canvas().deviceIndependentSize(), QSizeF(kClientWidth, kClientHeight));
  EXPECT_EQ(dense.size(), ordinary.size());
  // The time axis of U(t), one pixel high at ratio 1, two device pixels at ratio 2.
  const QRgb axis = ordinary.Canvas().pixel(420, 191);
  EXPECT_EQ(axis, qRgb(0, 0, 0));
  for (const QPoint device : {QPoint(840, 382), QPoint(841, 383)}) {
    EXPECT_EQ(dense.Canvas().pixel(device), axis);
  }
  EXPECT_NE(dense.Canvas().pixel(840, 381), axis);
  EXPECT_NE(dense.Canvas().pixel(840, 384), axis);
}

// The window shows its canvas pixel for pixel, at either ratio: the plots
// of U(t) and Up(t), where no control covers them, come out of the window's
// own painting exactly as they stand on the canvas.
TEST(HighDensityWindowTest, ShowsItsCanvasPixelForPixel) {
  ScriptedDialogs dialogs;
  const FakeScreen ordinary_screen(QSize(1280, 1024), 96);
  const DenseScreen dense_screen;
  for (const ScreenAccess* screen : {static_cast<const ScreenAccess*>(&ordinary_screen),
                                     static_cast<const ScreenAccess*>(&dense_screen)}) {
    MainWindow form(dialogs, *screen);
    const QImage& canvas = form.Canvas();
    const qreal ratio = canvas.devicePixelRatio();
    SCOPED_TRACE(ratio);
    QImage shown(canvas.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::magenta);
    form.render(&shown);
    for (const QRect plot : {QRect(200, 30, 400, 320), QRect(200, 390, 400, 320)}) {
      const QRect device(plot.topLeft() * ratio, plot.size() * ratio);
      EXPECT_EQ(shown.copy(device), canvas.copy(device));
    }
  }
}

}  // namespace
}  // namespace spektralyse
