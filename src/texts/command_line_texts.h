#pragma once

// The German texts of the program's own command line.

#include <QString>

namespace spektralyse {

QString ProgramDescription();
QString HelpOptionText();
QString LanguageOptionText();
QString UnknownLanguageMessage(const QString& value);
QString MissingLanguageMessage();
QString FileArgumentName();
QString FileArgumentText();
// "Aufruf: ..." with every option: the first line of the help, and the
// second of a refused command line.
QString ProgramUsage();
QString UnknownProgramOptionMessage(const QString& option);
QString OneFileOnlyMessage();
// The whole help of --help.
QString ProgramHelpText();

}  // namespace spektralyse
