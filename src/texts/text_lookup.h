#pragma once

// TrText: a text of the program looked up under its German wording in the
// catalogue of the language chosen (language.h), as UTF-8, for the code
// that runs without Qt. lupdate reads it as tr() (see CMakeLists.txt) and
// files the texts under the context of their namespace, "spektralyse"; that
// it takes the namespace for a class without Q_OBJECT, it notes once per
// file.

#include <initializer_list>
#include <string>
#include <string_view>

#include "language.h"

namespace spektralyse {

inline std::string TrText(const char* text) { return TranslatedText(text); }

// Marks a text for the catalogue where it is only named (in a table), to be
// looked up with TrText when shown; lupdate reads it as QT_TR_NOOP.
constexpr const char* TextToTranslate(const char* text) { return text; }

// The text with its placeholders %1 ... %9 replaced by the values in
// order, in one pass (a value's own "%2" stays as it is).
std::string WithValues(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace spektralyse
