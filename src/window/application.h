#pragma once

// The program's QApplication: the toolkit set up as the window expects it.
//
// Everything without a font of its own takes the window's font, "Arial" at
// 11 pixels. The controls take the toolkit's classic style: plain sunken
// edits and raised buttons, which fit the window's small fixed control sizes
// (23-pixel edits, 5-pixel buttons) as they were laid out.

#include <QApplication>

#include "language.h"

namespace spektralyse {

class Application final : public QApplication {
 public:
  // Speaks the language chosen before (German unless told otherwise).
  Application(int& argc, char** argv);
};

// Speaks `language` from now on, Qt's own dialogs included, and tells every
// window to take its texts again (with an application running).
void SpeakLanguage(Language language);

}  // namespace spektralyse
