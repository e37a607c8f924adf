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

}  // namespace spektralyse
