#include "workshop_pictures.h"

#include <QBuffer>
#include <QSvgGenerator>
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

QImage WorkshopImage(const SessionState& state, const WorkshopChoices& choices) {
  QImage image(WorkshopPictureSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  PaintWorkshop(state, choices, image);
  return image;
}

QByteArray WorkshopSvgFile(const SessionState& state, const WorkshopChoices& choices) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(WorkshopPictureSize());
  generator.setViewBox(QRect(QPoint(0, 0), WorkshopPictureSize()));
  // One SVG unit per pixel of the pages.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("SPEKTRALYSE ") + WorkshopWindowTitle());
  PaintWorkshop(state, choices, generator);  // complete once the painter has ended
  return bytes;
}

}  // namespace spektralyse
