#pragma once

// Every text of the program is looked up under its German wording in the
// catalogue of the language chosen (language.h). lupdate reads Tr and TrText
// as tr() (see CMakeLists.txt) and files the texts under the context of
// their namespace, "spektralyse"; that it takes the namespace for a class
// without Q_OBJECT, it notes once per file.

#include <QString>
#include <string>
#include <string_view>

#include "language.h"

namespace spektralyse {

inline QString Tr(const char* text) { return TranslatedText(text); }

// The same as UTF-8, for the views that draw without Qt.
inline std::string TrText(const char* text) { return TranslatedText(text).toStdString(); }

// A UTF-8 value (a file name, a number) for a text's placeholder.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace spektralyse
