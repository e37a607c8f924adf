#include "application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "arial_font.h"

namespace spektralyse {
namespace {

// Qt's own German texts while the program speaks German.
QTranslator* qt_texts = nullptr;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Built into every Qt Widgets; where it were missing the default stays.
  setStyle(QStringLiteral("Windows"));
  // The window's font for everything that takes none of its own (the
  // dialogs; an edit's first, still empty text layout), so the whole
  // program speaks in one typeface.
  setFont(ArialFont(kWindowFontPixels));
  SpeakLanguage(CurrentLanguage());
}

void SpeakLanguage(Language language) {
  UseLanguage(language);
  // Qt's own texts (the file dialog, its question before a file is
  // replaced, its buttons) in the program's language: English is Qt's own;
  // German comes from Debian's qt6-translations-l10n (without it they stay
  // English).
  if (qt_texts != nullptr) {
    QCoreApplication::removeTranslator(qt_texts);
    delete qt_texts;
    qt_texts = nullptr;
  }
  if (CurrentLanguage() == Language::kGerman) {
    auto german = std::make_unique<QTranslator>();
    if (german->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qt_texts = german.release();
      QCoreApplication::installTranslator(qt_texts);
    }
  }
  // Every window takes its texts again.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

}  // namespace spektralyse
