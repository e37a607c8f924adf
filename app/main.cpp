// Starts SPEKTRALYSE: one window, run until it closes.

#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "main_window.h"
#include "qt_message_dialogs.h"
#include "screen_access.h"
#include "start_up_memory.h"

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt aborts when it cannot reach a display; say so plainly instead.
  if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    std::fputs(
        "SPEKTRALYSE: keine grafische Anzeige gefunden (weder DISPLAY noch "
        "WAYLAND_DISPLAY ist gesetzt).\n",
        stderr);
    return 1;
  }
  spektralyse::PrepareHeapForStartUp();
  spektralyse::Application application(argc, argv);
  spektralyse::QtMessageDialogs dialogs;
  spektralyse::QtScreenAccess screen;
  spektralyse::Form1 form(dialogs, screen);
  return QApplication::exec();
}
