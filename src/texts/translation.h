#pragma once

// Tr: TrText (text_lookup.h) as a QString, for the texts of the Qt views.

#include <QString>
#include <string_view>

#include "text_lookup.h"

namespace spektralyse {

inline QString Tr(const char* text) { return QString::fromStdString(TranslatedText(text)); }

// A UTF-8 value (a file name, a number) for a text's placeholder.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace spektralyse
