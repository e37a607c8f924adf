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
QString UnknownProgramOptionMessage(const QString& option);
QString OneFileOnlyMessage();
// The whole help of --help.
QString ProgramHelpText();

}  // namespace spektralyse
