#pragma once

// The English catalogue behind TranslatedText (language.h): a table
// generated at build time from the catalogue translations/spektralyse_en.ts
// (cmake/catalogue_table.py), the same in every build, the browser's too.

#include <optional>
#include <string>

namespace spektralyse {

// The English of a German text (UTF-8); nothing where the catalogue has none.
std::optional<std::string> EnglishText(const char* german);

}  // namespace spektralyse
