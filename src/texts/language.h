#pragma once

// The language the program speaks: German, its own (every text is written
// in it), or English from the catalogue translations/spektralyse_en.ts.
// The choice holds for the whole process; it can change while it runs.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace spektralyse {

enum class Language { kGerman, kEnglish };

// "de" or "en".
std::string_view LanguageCode(Language language);
// The language of a --lang value ("de", "en"); nothing for any other.
std::optional<Language> LanguageOfCode(std::string_view code);

// The language a locale name asks for ("de_DE.UTF-8", "en_GB", "fr", "C"):
// German for German, for C and POSIX and where there is none; English for
// every other.
Language LanguageOfLocale(std::string_view locale);
// The desktop's language: the first set of LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES and LANG.
Language DesktopLanguage();

// The value of "--lang VALUE" or "--lang=VALUE" among a program's
// arguments (the program's name not among them); empty where none is given.
std::string_view LanguageArgument(std::span<const std::string> arguments);
// The language a program starts in: --lang's, else `remembered` (the
// window's menu choice), else the desktop's.
Language StartLanguage(std::span<const std::string> arguments,
                       std::optional<Language> remembered = std::nullopt);

// Speaks `language` from now on.
void UseLanguage(Language language);
Language CurrentLanguage();

// A text of the program (UTF-8) in the current language; the German where
// the catalogue has none.
std::string TranslatedText(const char* text);

}  // namespace spektralyse
