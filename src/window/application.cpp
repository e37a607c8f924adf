#include "application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "arial_font.h"

namespace spektralyse {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Built into every Qt Widgets; where it were missing the default stays.
  setStyle(QStringLiteral("Windows"));
  // The window's font for everything that takes none of its own (the
  // dialogs; an edit's first, still empty text layout), so the whole
  // program speaks in one typeface.
  setFont(ArialFont(kWindowFontPixels));
  // Qt's own texts (the file dialog, its question before a file is
  // replaced, its buttons) in the program's language. Without Debian's
  // qt6-translations-l10n they stay English.
  auto* qt_texts = new QTranslator(this);
  if (qt_texts->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(qt_texts);
  }
}

}  // namespace spektralyse
