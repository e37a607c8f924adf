#include "application.h"

#include "arial_font.h"

namespace spektralyse {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Built into every Qt Widgets; where it were missing the default stays.
  setStyle(QStringLiteral("Windows"));
  // The window's font for everything that takes none of its own (the
  // dialogs; an edit's first, still empty text layout), so the whole
  // program speaks in one typeface.
  setFont(ArialFont(kWindowFontPixels));
}

}  // namespace spektralyse
