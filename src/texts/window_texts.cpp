#include "window_texts.h"

#include "control_texts.h"
#include "form_texts.h"
#include "translation.h"

namespace spektralyse {
namespace {}  // namespace

QString WindowCaption() { return QString::fromStdString(ProgramCaption()); }

QString ScreenHint(bool is_96_dpi, bool small_screen) {
  if (is_96_dpi && !small_screen) return {};
  if (is_96_dpi) {
    return Tr(
        "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rist die folgende "
        "Eistellung für die Anzeige erforderlich:\r\r  +  Minimalauflösung   1024 pixel * "
        "768 pixel \r\r");
  }
  if (small_screen) {
    return Tr(
        "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rsind die folgenden "
        "Eistellungen für die Anzeige erforderlich:\r\r  +  Minimalauflösung   1024 pixel "
        "* 768 pixel \r  +  Systemschrift   k l e i n   ( 96 dpi )\r\r");
  }
  return Tr(
      "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rist die folgende Eistellung "
      "für die Anzeige erforderlich:\r\r  +  Systemschrift   k l e i n   ( 96 dpi )\r\r");
}

QString OkButtonText() { return QString::fromStdString(OkButtonLabel()); }
QString YesButtonText() { return Tr("&Ja"); }
QString NoButtonText() { return Tr("&Nein"); }
QString SaveButtonText() { return Tr("&Speichern"); }
QString DiscardButtonText() { return Tr("&Verwerfen"); }
QString CancelButtonText() { return QString::fromStdString(CancelButtonLabel()); }

QString NoFreeBitmapNumberMessage() {
  return Tr(
      "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 "
      "mit 99 sind bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H T  gespeichert "
      "werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");
}

QString BitmapSavedMessage(const QString& file_name) {
  return Tr("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit SPEKTRALYSE\r\rals Datei  "
            ">>%1<<  abgespeichert.")
      .arg(file_name);
}

QString BitmapNotCreatedMessage(const QString& file_name) {
  return Tr("Die Datei  >>%1<<  kann nicht erstellt werden.\r\rDie Bildschirm- Anzeige wurde  N "
            "I C H T  gespeichert.")
      .arg(file_name);
}

QString BitmapNotWrittenMessage(const QString& file_name) {
  return Tr("Die Datei  >>%1<<  konnte nicht geschrieben werden.\r\rDie Bildschirm- Anzeige "
            "wurde  N I C H T  gespeichert.")
      .arg(file_name);
}

QString InfoText() { return QString::fromStdString(TheoryText()); }

QString NoDisplayMessage() {
  return Tr(
      "SPEKTRALYSE: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
      "gesetzt).");
}

QString MissingArialMessage() {
  return Tr(
      "SPEKTRALYSE: Die Schrift Arial ist nicht installiert, auch nicht Liberation Sans\rmit "
      "denselben Zeichenbreiten. In einer anderen Schrift überlappen sich Texte\rim Fenster und "
      "in den Bildern.\r\rAbhilfe: das Paket fonts-liberation installieren\r(sudo apt-get "
      "install fonts-liberation).");
}

// Each language by its own name, whatever the language spoken.

}  // namespace spektralyse
