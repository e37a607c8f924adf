// The buttons that leave the signal and the drawing alone: the screen image,
// the theory text and quitting.

#include <QGuiApplication>

#include "bitmap_file.h"
#include "info_text.h"
#include "main_window.h"

namespace spektralyse {
namespace {

// The hourglass for as long as the screen is copied and saved, on every path.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string SaveFailedMessage(SaveResult result, const std::string& file_name) {
  const char* what = result == SaveResult::kNotCreated ? "kann nicht erstellt werden."
                                                       : "konnte nicht geschrieben werden.";
  return "Die Datei  >>" + file_name + "<<  " + what +
         "\r\rDie Bildschirm- Anzeige wurde  N I C H T  gespeichert.";
}

}  // namespace

void Form1::BdruckClick() {
  const DialogAnswer answer = dialogs_.Show(
      DialogType::kConfirmation,
      "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  "
      "abspeichern ?\r\r              [ Dateigröße ca. 3-5 MB ] \r\r",
      DialogButtons::kYesNo);
  if (answer == DialogAnswer::kNo) return;

  const std::optional<int> number = FirstFreeBitmapNumber(bitmap_folder_);
  if (!number) {
    dialogs_.Show(DialogType::kWarning,
                  "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern "
                  "von 01 mit 99 sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T "
                  " gespeichert werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte "
                  "Datei.",
                  DialogButtons::kOk);
    return;
  }
  const std::string file_name = BitmapFileName(*number);
  // The question box has just closed over the window. Without compositing
  // the uncovered area keeps the box's pixels until the window paints it
  // again, so it paints now, before the copy (and without letting other
  // events in, which could move the focus past an exit check).
  repaint();
  SaveResult result;
  {
    const WaitCursor wait;
    result = SaveBitmapExclusively(screen_.Grab(), bitmap_folder_, file_name);
  }
  if (result != SaveResult::kSaved) {
    dialogs_.Show(DialogType::kError, SaveFailedMessage(result, file_name), DialogButtons::kOk);
    return;
  }
  dialogs_.Show(DialogType::kConfirmation,
                "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit SPEKTRALYSE\r\rals "
                "Datei  >>" +
                    file_name + "<<  abgespeichert.",
                DialogButtons::kOk);
}

void Form1::ShowInfoText(int x, int y) {
  dialogs_.ShowAt(x, y, DialogType::kInformation, InfoText(), DialogButtons::kOk);
}

void Form1::B_info_obenClick() { ShowInfoText(400, 180); }

void Form1::B_info_untenClick() { ShowInfoText(400, 540); }

void Form1::BendeClick() {
  if (dialogs_.Show(DialogType::kConfirmation, "Programm   SPEKTRALYSE   beenden ?",
                    DialogButtons::kYesNo) == DialogAnswer::kYes) {
    close();
  }
}

}  // namespace spektralyse
