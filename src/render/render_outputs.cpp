#include "render_outputs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSvgGenerator>

#include "qimage_surface.h"
#include "render_window.h"
#include "spectrum_csv.h"
#include "time_plots.h"
#include "view_drawing.h"
#include "window_placement.h"

namespace spektralyse {

QImage WindowImage(Form1& form) {
  QCoreApplication::processEvents();
  return form.grab().toImage();
}

void PaintDrawing(const Form1& form, QPaintDevice& device) {
  // The redraw works on copies: the window's own state stays as it is.
  SupportPoints points = form.Points();
  DisplaySettings settings = form.Settings();
  SpectraData data;
  CoefficientTable table;
  QImageSurface surface(device);
  DrawView(surface, points, SelectedPeriodIndex(form), form.Scheme(), settings, data, table);
}

QByteArray PngFile(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray SvgFile(const Form1& form) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kClientWidth, kClientHeight));
  generator.setViewBox(QRect(0, 0, kClientWidth, kClientHeight));
  // One SVG unit per pixel of the window.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("SPEKTRALYSE"));
  PaintDrawing(form, generator);  // the SVG is complete once the painter has ended
  return bytes;
}

QByteArray CsvFile(const Form1& form) {
  return QByteArray::fromStdString(
      SpectrumCsv(form.Points(), form.Settings(), SelectedPeriodIndex(form) != kNoPeriod));
}

}  // namespace spektralyse
