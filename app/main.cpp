// Starts SPEKTRALYSE: one session, its window, run until the window closes.

#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "main_window.h"
#include "qt_message_dialogs.h"
#include "screen_access.h"
#include "session.h"
#include "window_texts.h"

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt aborts when it cannot reach a display; say so plainly instead.
  if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s\n", spektralyse::NoDisplayMessage().toUtf8().constData());
    return 1;
  }
  spektralyse::Application application(argc, argv);
  spektralyse::Session session;
  spektralyse::QtMessageDialogs dialogs;
  spektralyse::QtScreenAccess screen;
  spektralyse::MainWindow window(session, dialogs, screen);
  return QApplication::exec();
}
