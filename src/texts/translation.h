#pragma once

// Every text of the program is looked up under its German wording in the
// catalogue of the language chosen (language.h). lupdate reads Tr and TrText
// as tr() (see CMakeLists.txt) and files the texts under the context of
// their namespace, "spektralyse"; that it takes the namespace for a class
// without Q_OBJECT, it notes once per file.

#include <QString>
#include <string>

#include "language.h"

namespace spektralyse {

inline QString Tr(const char* text) { return TranslatedText(text); }

// The same as UTF-8, for the views that draw without Qt.
inline std::string TrText(const char* text) { return TranslatedText(text).toStdString(); }

}  // namespace spektralyse
