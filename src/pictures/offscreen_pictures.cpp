#include "offscreen_pictures.h"

#include <QCoreApplication>
#include <memory>

#include "application.h"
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
  }
  return MakeWindowPictures(jobs);
}

}  // namespace spektralyse
