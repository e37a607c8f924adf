#include "application.h"

#include <QFont>

namespace spektralyse {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Built into every Qt Widgets; where it were missing the default stays.
  setStyle(QStringLiteral("Windows"));
  // The window's font for everything that takes none of its own (the
  // dialogs; an edit's first, still empty text layout): one font family
  // less to look up and load at start-up.
  QFont window_font(QStringLiteral("Arial"));
  window_font.setPixelSize(11);
  setFont(window_font);
}

}  // namespace spektralyse
