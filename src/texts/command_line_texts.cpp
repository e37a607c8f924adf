#include "command_line_texts.h"

#include "translation.h"

namespace spektralyse {

QString ProgramDescription() {
  return Tr("SPEKTRALYSE: Spektraldichte und Fourier-Koeffizienten von Impulsen.");
}

QString HelpOptionText() { return Tr("Zeigt diese Hilfe."); }

QString FileArgumentName() { return Tr("datei"); }

QString FileArgumentText() {
  return Tr("Eine Übung (.spk) oder eine Datei mit Messwerten t, u, die gleich geöffnet wird.");
}

QString LanguageOptionText() {
  return Tr(
      "Die Sprache der Texte, de oder en; ohne Angabe die zuletzt gewählte oder die des "
      "Desktops.");
}

QString UnknownLanguageMessage(const QString& value) {
  return Tr("Unbekannte Sprache »%1«: --lang kennt de und en.").arg(value);
}

QString MissingLanguageMessage() { return Tr("Nach --lang fehlt die Sprache: de oder en."); }

QString UnknownProgramOptionMessage(const QString& option) {
  return Tr("Unbekannte Option »%1«. Aufruf: spektralyse [datei]").arg(option);
}

QString OneFileOnlyMessage() {
  return Tr("Bitte höchstens eine Datei angeben. Aufruf: spektralyse [datei]");
}

QString ProgramHelpText() {
  return Tr("Aufruf: spektralyse [--lang de|en] [datei]\n\n%1\n\n  datei         %2\n"
            "  --lang de|en  %3\n  -h, --help    %4\n")
      .arg(ProgramDescription(), FileArgumentText(), LanguageOptionText(), HelpOptionText());
}

}  // namespace spektralyse
