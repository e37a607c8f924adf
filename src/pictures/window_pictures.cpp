#include "window_pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSvgGenerator>

#include "main_window.h"
#include "qimage_surface.h"
#include "render_texts.h"
#include "view_drawing.h"
#include "window_placement.h"
#include "workshop_pictures.h"

namespace spektralyse {

DialogAnswer UnseenDialogs::Show(DialogType, const std::string&, DialogButtons buttons) {
  return buttons == DialogButtons::kYesNo ? DialogAnswer::kNo : DialogAnswer::kOk;
}

DialogAnswer UnseenDialogs::ShowAt(int, int, DialogType type, const std::string& text,
                                   DialogButtons buttons) {
  return Show(type, text, buttons);
}

QSize UnseenScreen::Size() const { return {1280, 1024}; }

int UnseenScreen::LogicalDpiX() const { return 96; }

QImage UnseenScreen::Grab() const {
  QImage image(Size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

QImage WindowImage(const SessionState& state, const std::string& focused_control) {
  UnseenDialogs dialogs;
  const UnseenScreen screen;
  MainWindow window(state, dialogs, screen);
  if (!focused_control.empty()) {
    if (auto* control = window.findChild<QWidget*>(QString::fromStdString(focused_control))) {
      control->setFocus(Qt::MouseFocusReason);
    }
  }
  // Layouts and polish still pending.
  QCoreApplication::processEvents();
  return window.grab().toImage();
}

void PaintDrawing(const SessionState& state, QPaintDevice& device) {
  QImageSurface surface(device);
  DrawView(surface, ComputeView(state));
}

QByteArray PngFile(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray SvgFile(const SessionState& state) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kClientWidth, kClientHeight));
  generator.setViewBox(QRect(0, 0, kClientWidth, kClientHeight));
  // One SVG unit per pixel of the window.
  generator.setResolution(96);
  generator.setTitle(QStringLiteral("SPEKTRALYSE"));
  PaintDrawing(state, generator);  // the SVG is complete once the painter has ended
  return bytes;
}

std::vector<Pictures> MakeWindowPictures(const std::vector<PictureJob>& jobs) {
  std::vector<Pictures> all;
  for (const auto& [state, wanted] : jobs) {
    Pictures& pictures = all.emplace_back();
    if (wanted.window_png) {
      pictures.window_png = PngFile(WindowImage(state, wanted.focused_control));
      if (pictures.window_png.isEmpty()) pictures.failure = PngEncodingFailedMessage();
    }
    if (wanted.drawing_svg) pictures.drawing_svg = SvgFile(state);
    if (wanted.workshop_png) {
      pictures.workshop_png = PngFile(WorkshopImage(state, wanted.workshop));
      if (pictures.workshop_png.isEmpty()) pictures.failure = PngEncodingFailedMessage();
    }
    if (wanted.workshop_svg) pictures.workshop_svg = WorkshopSvgFile(state, wanted.workshop);
    if (!wanted.page.png_file.empty()) {
      pictures.page_png = PngFile(PageImage(state, *RequestedPage(wanted.page)));
      if (pictures.page_png.isEmpty()) pictures.failure = PngEncodingFailedMessage();
    }
    if (!wanted.page.svg_file.empty()) {
      pictures.page_svg = PageSvgFile(state, *RequestedPage(wanted.page));
    }
  }
  return all;
}

}  // namespace spektralyse
