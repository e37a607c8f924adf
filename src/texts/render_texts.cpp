#include "render_texts.h"

#include <QString>

#include "translation.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;
string RenderHelpText(std::string_view periods, std::string_view frequencies) {
  return Tr("Aufruf: spektralyse-render [OPTIONEN]\n"
            "\n"
            "Zeichnet die Ansicht von SPEKTRALYSE ohne Bildschirm in Dateien: als Bild des ganzen\n"
            "Fensters (PNG), als Vektorgrafik der Zeichenfläche (SVG) und als Zahlentabelle "
            "(CSV).\n"
            "\n"
            "Zeitfunktion (ohne Angabe die erste Vorgabe, wie nach dem Programmstart):\n"
            "  --load DATEI        Zeitfunktion und Ansicht aus einer Übung (.spk) oder\n"
            "                      Stützstellen aus einer Datei mit Messwerten t, u; die\n"
            "                      übrigen Optionen ändern dann einzelne Einstellungen\n"
            "  --fit               Messwerte, die nur geändert passen, ohne Rückfrage ändern:\n"
            "                      auf 20 Stützstellen verringern, in -1 ... +1 s und\n"
            "                      -1 ... +1 V bringen, 0 V an beiden Enden; ohne --fit\n"
            "                      werden sie abgelehnt\n"
            "  --column N|NAME     von Messwerten mit mehreren Spalten die Spalte Nummer N\n"
            "                      oder des Namens NAME; ohne Angabe die erste (die Ausgabe\n"
            "                      nennt sie)\n"
            "  --from T, --to T    von den Messwerten nur die Zeit von T bis T, in der\n"
            "                      Zeiteinheit der Datei (eine Einheit wie ms oder us darf\n"
            "                      folgen); ohne Angabe vom Anfang, bis zum Ende\n"
            "  --period-of-record  von periodischen Messwerten eine Periode\n"
            "  --preset N          Vorgabe Nummer N der Auswahlliste, 1 ... 16\n"
            "  --points LISTE      2 bis 20 Stützstellen t:u, durch Kommas getrennt, mit dem\n"
            "                      Punkt als Dezimalzeichen, z. B. \"-0.5:0,-0.5:1,0.5:1,0.5:0\";\n"
            "                      sie werden wie im Fenster geprüft (-1.000 ... +1.000)\n"
            "\n"
            "Ansicht:\n"
            "  --period S          Periode T in Sekunden: %1 (ohne Angabe keine)\n"
            "  --fmax HZ           f max in Hz: %2 (ohne Angabe 5)\n"
            "  --scale lin|db      Betrag linear (0 ... 1) oder logarithmisch (-60 dB ... 0 dB);\n"
            "                      ohne Angabe lin\n"
            "  --scheme white|mono|black\n"
            "                      weiß und farbig, weiß und einfarbig oder schwarz; ohne Angabe "
            "white\n"
            "  --table             die Tabelle der Koeffizienten geöffnet (nur mit --period)\n"
            "\n"
            "Ausgaben (mindestens eine; eine vorhandene Datei dieses Namens wird ersetzt):\n"
            "  --png DATEI         das ganze Fenster als Bild\n"
            "  --svg DATEI         die Zeichenfläche als Vektorgrafik\n"
            "  --csv DATEI         die Zahlen hinter den Spektren: U(f) an 1201 Stellen und,\n"
            "                      mit --period, die Koeffizienten C_n für n = -10 ... 50\n"
            "  --save DATEI        Zeitfunktion und Ansicht als Übung (.spk)\n"
            "  --out-dir ORDNER    zu jeder Datei von --load (auch mehrmals angegeben) ein\n"
            "                      PNG, ein SVG und eine CSV-Datei ihres Namens im Ordner\n"
            "\n"
            "  --lang de|en        die Sprache der Texte; ohne Angabe die des Desktops\n"
            "  --help              diese Hilfe\n"
            "\n"
            "Eine Datei wird ganz oder gar nicht geschrieben. Rückgabewert: 0 bei Erfolg, 2 bei\n"
            "unzulässigen Angaben (dann wird keine Datei geschrieben), 1 wenn eine Datei nicht\n"
            "geschrieben werden konnte.\n"
            "\n"
            "Beispiele:\n"
            "  spektralyse-render --preset 11 --period 4 --png abbildung.png --csv zahlen.csv\n"
            "  spektralyse-render --load uebung.spk --period 8 --svg abbildung.svg\n"
            "  spektralyse-render --load a.spk --load b.spk --out-dir folien\n")
      .arg(FromUtf8(periods), FromUtf8(frequencies))
      .toStdString();
}

string HelpHint() { return Tr("Hilfe: spektralyse-render --help").toStdString(); }

string UnknownOptionMessage(std::string_view argument) {
  return Tr("Unbekannte Option \"%1\".").arg(FromUtf8(argument)).toStdString();
}

string RepeatedOptionMessage(std::string_view option) {
  return Tr("Die Option %1 ist mehrfach angegeben.").arg(FromUtf8(option)).toStdString();
}

string OptionTakesNoValueMessage(std::string_view option) {
  return Tr("Die Option %1 nimmt keinen Wert.").arg(FromUtf8(option)).toStdString();
}

string MissingValueMessage(std::string_view option) {
  return Tr("Zur Option %1 fehlt der Wert.").arg(FromUtf8(option)).toStdString();
}

string BadValueMessage(std::string_view option, std::string_view value, std::string_view allowed) {
  return Tr("Ungültiger Wert \"%1\" für %2: erlaubt %3.")
      .arg(FromUtf8(value), FromUtf8(option), FromUtf8(allowed))
      .toStdString();
}

string AllowedPresetNumbers() { return Tr("sind die Nummern 1 bis 16").toStdString(); }

string AllowedPeriods(std::string_view list) {
  return Tr("sind %1 (Sekunden)").arg(FromUtf8(list)).toStdString();
}

string AllowedFrequencies(std::string_view list) {
  return Tr("sind %1 (Hz)").arg(FromUtf8(list)).toStdString();
}

string AllowedScales() { return Tr("sind lin und db").toStdString(); }

string AllowedSchemes() { return Tr("sind white, mono und black").toStdString(); }

string AllowedLanguages() { return Tr("sind de und en").toStdString(); }

string BadPointMessage(std::string_view item) {
  return Tr("Ungültige Stützstelle \"%1\" in --points: erwartet wird t:u mit dem Punkt als "
            "Dezimalzeichen, z. B. --points \"-0.5:0,-0.5:1,0.5:1,0.5:0\".")
      .arg(FromUtf8(item))
      .toStdString();
}

string PointCountMessage(int count) {
  return Tr("--points enthält %1 Stützstellen; erlaubt sind 2 bis 20.").arg(count).toStdString();
}

string PresetAndPointsMessage() {
  return Tr("Bitte nur eine der Optionen --preset und --points angeben.").toStdString();
}

string TableWithoutPeriodMessage() {
  return Tr("Die Koeffizienten-Tabelle (--table) gibt es nur mit einer Periode (--period).")
      .toStdString();
}

string NoOutputMessage() {
  return Tr("Keine Ausgabe gewählt: bitte mindestens eine der Optionen --png, --svg, --csv, "
            "--save, --workshop-png, --workshop-svg, --readouts, --partial-sum-csv und "
            "--out-dir angeben.")
      .toStdString();
}

string OutDirWithoutLoadMessage() {
  return Tr("--out-dir zeichnet die Dateien von --load: bitte mindestens eine Datei mit --load "
            "angeben.")
      .toStdString();
}

string MeasuredChoiceWithoutLoadMessage() {
  return Tr("--column, --from, --to und --period-of-record wählen aus Messwerten von --load: "
            "bitte eine Datei mit --load angeben.")
      .toStdString();
}

string PeriodAndRangeMessage() {
  return Tr("--period-of-record nimmt eine erkannte Periode: bitte nicht zugleich --from oder "
            "--to angeben.")
      .toStdString();
}

string FitWithoutLoadMessage() {
  return Tr("--fit passt Messwerte aus --load an: bitte eine Datei mit --load angeben.")
      .toStdString();
}

string OutDirAndSingleOutputsMessage() {
  return Tr("Mit --out-dir entstehen PNG, SVG und CSV zu jeder Datei von selbst: bitte nicht "
            "zugleich --png, --svg, --csv, --save, --workshop-png, --workshop-svg, --readouts "
            "oder --partial-sum-csv angeben.")
      .toStdString();
}

string SeveralLoadsMessage() {
  return Tr("Mehrere Dateien mit --load nur zusammen mit --out-dir.").toStdString();
}

string FileTwiceMessage(std::string_view file) {
  return Tr("Die Datei \"%1\" ist für zwei Ausgaben angegeben.").arg(FromUtf8(file)).toStdString();
}

string PngEncodingFailedMessage() {
  return Tr("Das Bild des Fensters ließ sich nicht als PNG kodieren.").toStdString();
}

string FileNotCreatedMessage(std::string_view path, std::string_view reason) {
  return Tr("Die Datei \"%1\" kann nicht erstellt werden (%2).")
      .arg(FromUtf8(path), FromUtf8(reason))
      .toStdString();
}

string WorkshopChoicesWithoutOutputMessage() {
  return Tr("--partial-sum und --workshop-period ändern nur die Ausgaben der Werkstatt: bitte "
            "--workshop-png, --workshop-svg, --readouts oder --partial-sum-csv dazu angeben.")
      .toStdString();
}

string FolderNotCreatedMessage(std::string_view path) {
  return Tr("Der Ordner \"%1\" kann nicht angelegt werden.").arg(FromUtf8(path)).toStdString();
}

string FileNotWrittenMessage(std::string_view path, std::string_view reason) {
  return Tr("Die Datei \"%1\" konnte nicht geschrieben werden (%2).")
      .arg(FromUtf8(path), FromUtf8(reason))
      .toStdString();
}

}  // namespace spektralyse
