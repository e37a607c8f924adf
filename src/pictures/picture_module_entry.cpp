// The one function of the picture module that spektralyse-render loads when
// a picture is wanted: the toolkit started as the program starts it, always
// on a screen nobody sees, whatever platform the environment names.

#include <QApplication>
#include <memory>

#include "application.h"
#include "picture_module.h"
#include "window_pictures.h"

extern "C" Q_DECL_EXPORT void spektralyse_make_pictures(
    const std::vector<spektralyse::PictureJob>* jobs,
    std::vector<spektralyse::Pictures>* pictures) {
  static int argc = 1;
  static char program[] = "spektralyse-render";
  static char* argv[] = {program, nullptr};
  std::unique_ptr<spektralyse::Application> application;
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<spektralyse::Application>(argc, argv);
  }
  *pictures = spektralyse::MakeWindowPictures(*jobs);
}
