#include "screen_access.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

namespace spektralyse {

QSize QtScreenAccess::Size() const { return QGuiApplication::primaryScreen()->geometry().size(); }

int QtScreenAccess::LogicalDpiX() const {
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

qreal QtScreenAccess::DevicePixelRatio() const {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

QImage QtScreenAccess::Grab() const {
  const QSize size = Size();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, 0, 0, size.width(), size.height())
      .toImage();
}

}  // namespace spektralyse
