#include "workshop_pictures.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <functional>
#include <vector>

#include "qimage_surface.h"
#include "workshop_computer.h"
#include "workshop_drawing.h"
#include "workshop_header.h"
#include "workshop_texts.h"

namespace spektralyse {

QSize WorkshopPictureSize() {
  return {kWorkshopPicturePage.width, kWorkshopPageCount * kWorkshopPicturePage.height};
}

void PaintWorkshop(const SessionState& state, const WorkshopChoices& choices,
                   QPaintDevice& device) {
  WorkshopComputer computer;
  QImageSurface surface(device);
  std::vector<WorkshopView> views;
  for (const WorkshopPage page : kWorkshopPages) {
    views.push_back(ComputeFittedView(surface, kWorkshopPicturePage, [&](const WorkshopCanvas& c) {
      return computer.Compute(state, choices, page, c);
    }));
  }
  DrawWorkshopPicture(surface, views);
}

namespace {

QSize PageSize() { return {kWorkshopPicturePage.width, kWorkshopPicturePage.height}; }

void PaintPage(const SessionState& state, WorkshopPagePlugin& page, QPaintDevice& device) {
  QImageSurface surface(device);
  page.Compute(surface, state, kWorkshopPicturePage)->Draw(surface);
}

QImage Image(QSize size, const std::function<void(QPaintDevice&)>& paint) {
  QImage image(size, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  paint(image);
  return image;
}

QByteArray SvgFile(QSize size, const std::function<void(QPaintDevice&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // One SVG unit per pixel of the pages.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("SPEKTRALYSE ") + WorkshopWindowTitle());
  paint(generator);  // complete once the painter has ended
  return bytes;
}

}  // namespace

QImage WorkshopImage(const SessionState& state, const WorkshopChoices& choices) {
  return Image(WorkshopPictureSize(),
               [&](QPaintDevice& device) { PaintWorkshop(state, choices, device); });
}

QByteArray WorkshopSvgFile(const SessionState& state, const WorkshopChoices& choices) {
  return SvgFile(WorkshopPictureSize(),
                 [&](QPaintDevice& device) { PaintWorkshop(state, choices, device); });
}

QImage PageImage(const SessionState& state, WorkshopPagePlugin& page) {
  return Image(PageSize(), [&](QPaintDevice& device) { PaintPage(state, page, device); });
}

QByteArray PageSvgFile(const SessionState& state, WorkshopPagePlugin& page) {
  return SvgFile(PageSize(), [&](QPaintDevice& device) { PaintPage(state, page, device); });
}

}  // namespace spektralyse
