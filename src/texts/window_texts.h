#pragma once

// The German texts of the main window: its caption, the screen hints, the
// labels and captions of its controls, the table's headers, the reports of
// its buttons and the theory text. Line breaks are '\r'. The questions are
// in form_texts.h.

#include <QString>

#include "language.h"

namespace spektralyse {

QString WindowCaption();

// The hint shown before the window opens on a screen below 1024 x 768
// and/or not at 96 dpi; empty when the screen is suitable.
QString ScreenHint(bool is_96_dpi, bool small_screen);

// "OK", "&Ja", "&Nein".
QString OkButtonText();
QString YesButtonText();
QString NoButtonText();
// The buttons of the question before unsaved points would be lost.
QString SaveButtonText();
QString DiscardButtonText();
QString CancelButtonText();

// The panel.
QString PanelHeading();          // "Stützstellen für U ( t )"
QString TimeColumnHeading();     // "t / s"
QString VoltageColumnHeading();  // "U ( t ) / V"
QString TimeLabel(int k);        // "t 1 = " (with its blank), "t 2 =" ... "t 20 ="
QString VoltageLabel(int k);     // "u 1 =" ... "u 20 ="
QString ResetButtonText();
QString CountLabel();
QString PresetListLabel();
QString InfoUpperButtonText();
QString InvertButtonText();
QString InfoLowerButtonText();
QString ComputeButtonText();
QString BitmapButtonText();
QString QuitButtonText();

// The coefficient table's header row, columns 0 ... 4.
QString TableHeader(int column);

// The reports of the panel's buttons.
QString NoFreeBitmapNumberMessage();
QString BitmapSavedMessage(const QString& file_name);
QString BitmapNotCreatedMessage(const QString& file_name);
QString BitmapNotWrittenMessage(const QString& file_name);

// The theory text of the two info buttons: 18 lines joined by '\r'.
QString InfoText();

// Said when the program is started without a graphical display.
QString NoDisplayMessage();

// Said at the start when neither Arial nor Liberation Sans is installed
// (naming the package to install).
QString MissingArialMessage();

// The menu's choice of language: "Sprache / Language" in both, and each
// language's own name.
QString LanguageMenuText();
QString LanguageName(Language language);

}  // namespace spektralyse
