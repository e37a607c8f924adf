#pragma once

// The English catalogue behind TranslatedText (language.h). The desktop
// build reads the catalogue compiled by lrelease (english_catalogue_qm.cpp);
// the WebAssembly build, which has no Qt, a table generated from the same
// catalogue at build time (english_catalogue_table.cpp).

#include <optional>
#include <string>

namespace spektralyse {

// Makes the catalogue ready; false where it cannot be loaded.
bool LoadEnglishCatalogue();
// The English of a German text (UTF-8); nothing where the catalogue has none
// or is not loaded.
std::optional<std::string> EnglishText(const char* german);

}  // namespace spektralyse
