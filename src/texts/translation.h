#pragma once

// Every text of the program is looked up under its German wording in one
// context, "spektralyse". lupdate reads Tr and TrText as tr() (see
// translations/CMakeLists.txt), so each marked text lands in the catalogue.

#include <QCoreApplication>
#include <QString>
#include <string>

namespace spektralyse {

class ProgramTexts {
  Q_DECLARE_TR_FUNCTIONS(spektralyse)
};

inline QString Tr(const char* text) { return ProgramTexts::tr(text); }

// The same as UTF-8, for the views that draw without Qt.
inline std::string TrText(const char* text) { return ProgramTexts::tr(text).toStdString(); }

}  // namespace spektralyse
