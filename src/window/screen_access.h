#pragma once

// What the window needs to know about the screen and take from it: its size,
// its logical pixels per inch and a copy of its pixels. Behind an interface
// so that a small or a non-96-dpi screen can be stood in for.

#include <QImage>
#include <QSize>

namespace spektralyse {

class ScreenAccess {
 public:
  virtual ~ScreenAccess() = default;
  // Size of the primary screen in pixels.
  virtual QSize Size() const = 0;
  // Horizontal logical pixels per inch of the primary screen.
  virtual int LogicalDpiX() const = 0;
  // The primary screen's pixels from its origin, as large as Size().
  virtual QImage Grab() const = 0;
  // Device pixels per logical pixel: 2 on a typical high-density screen,
  // where the drawing is rendered at double resolution to stay sharp.
  virtual qreal DevicePixelRatio() const { return 1.0; }
};

// The real primary screen.
class QtScreenAccess final : public ScreenAccess {
 public:
  QSize Size() const override;
  int LogicalDpiX() const override;
  QImage Grab() const override;
  qreal DevicePixelRatio() const override;
};

}  // namespace spektralyse
