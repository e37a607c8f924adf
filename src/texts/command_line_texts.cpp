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

QString ProgramUsage() { return Tr("Aufruf: spektralyse [--lang de|en] [datei]"); }

QString UnknownProgramOptionMessage(const QString& option) {
  return Tr("Unbekannte Option »%1«.\n%2").arg(option, ProgramUsage());
}

QString OneFileOnlyMessage() {
  return Tr("Bitte höchstens eine Datei angeben.\n%1").arg(ProgramUsage());
}

QString ProgramHelpText() {
  return Tr("%1\n\n%2\n\n  datei         %3\n  --lang de|en  %4\n  -h, --help    %5\n")
      .arg(ProgramUsage(), ProgramDescription(), FileArgumentText(), LanguageOptionText(),
           HelpOptionText());
}

}  // namespace spektralyse
