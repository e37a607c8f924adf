#include "window_texts.h"

#include "form_texts.h"
#include "translation.h"

namespace spektralyse {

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

QString ErrorCaption() { return Tr("Fehler"); }
QString WarningCaption() { return Tr("Warnung"); }
QString InformationCaption() { return Tr("Informationen"); }
QString ConfirmationCaption() { return Tr("Bestätigen"); }
QString OkButtonText() { return Tr("OK"); }
QString YesButtonText() { return Tr("&Ja"); }
QString NoButtonText() { return Tr("&Nein"); }
QString SaveButtonText() { return Tr("&Speichern"); }
QString DiscardButtonText() { return Tr("&Verwerfen"); }
QString CancelButtonText() { return Tr("Abbrechen"); }

QString PanelHeading() { return Tr("Stützstellen für U ( t )"); }
QString TimeColumnHeading() { return Tr("t / s"); }
QString VoltageColumnHeading() { return Tr("U ( t ) / V"); }
QString TimeLabel(int k) {
  return k == 1 ? QStringLiteral("t 1 = ") : QStringLiteral("t %1 =").arg(k);
}
QString VoltageLabel(int k) { return QStringLiteral("u %1 =").arg(k); }
QString ResetButtonText() { return Tr("Alle Stützwerte zurücksetzen"); }
QString CountLabel() { return Tr("Zahl der Stützstellen :"); }
QString PresetListLabel() { return Tr("Wahl der Zeitfunktion  U ( t )"); }
QString InfoUpperButtonText() { return Tr("Info oben"); }
QString InvertButtonText() { return Tr("Invertieren"); }
QString InfoLowerButtonText() { return Tr("Info unten"); }
QString ComputeButtonText() { return Tr("Rechnen"); }
QString BitmapButtonText() { return Tr("Bitmap "); }
QString QuitButtonText() { return Tr("Beenden"); }

QString TableHeader(int column) {
  // The blanks place the texts inside the columns of the proportional font.
  switch (column) {
    case 0:
      return QStringLiteral("       N");
    case 1:
      return Tr("                Realteil   { C_N }");
    case 2:
      return Tr("            Imaginärteil   { C_N }");
    case 3:
      return Tr("                  Betrag   { C_N }");
    case 4:
      return Tr("                Winkel   { C_N } / °");
  }
  return {};
}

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

QString LanguageMenuText() { return Tr("Sprache / Language"); }

// Each language by its own name, whatever the language spoken.
QString LanguageName(Language language) {
  return language == Language::kEnglish ? QStringLiteral("English") : QStringLiteral("Deutsch");
}

}  // namespace spektralyse
