#include "offscreen_pictures.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "application.h"
#include "arial_font.h"
#include "font_warning.h"
#include "window_pictures.h"

namespace spektralyse {

std::vector<Pictures> MakeOffscreenPictures(const std::vector<PictureJob>& jobs) {
  // The application keeps references to these for its whole life.
  static int argc = 1;
  static char program[] = "spektralyse-render";
  static char* argv[] = {program, nullptr};
  std::unique_ptr<Application> application;
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<Application>(argc, argv);
    // Once, as the pictures begin: without Arial's widths their texts overlap.
    if (const QString warning = FontWarning(ResolvedArialFamily()); !warning.isEmpty()) {
      std::fprintf(
          stderr, "%s\n",
          QString(warning).replace(QLatin1Char('\r'), QLatin1Char('\n')).toUtf8().constData());
    }
  }
  return MakeWindowPictures(jobs);
}

}  // namespace spektralyse
