#include "language.h"

#include <cstdlib>
#include <string>

#include "english_catalogue.h"

namespace spektralyse {
namespace {

Language& Current() {
  static Language language = Language::kGerman;
  return language;
}

std::string_view FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

std::string_view LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "de";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  if (code == "de") return Language::kGerman;
  if (code == "en") return Language::kEnglish;
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // "de_DE.UTF-8@euro": the language is what comes before '_', '.' and '@'.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.empty() || language == "de" || language == "C" || language == "POSIX") {
    return Language::kGerman;
  }
  return Language::kEnglish;
}

Language DesktopLanguage() {
  const std::string_view value = FirstSet({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
  // LANGUAGE is a list by preference, "en_GB:en:de".
  return LanguageOfLocale(value.substr(0, value.find(':')));
}

std::string_view LanguageArgument(std::span<const std::string> arguments) {
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string_view argument = arguments[k];
    if (argument == "--lang" && k + 1 < arguments.size()) return arguments[k + 1];
    if (argument.starts_with("--lang=")) return argument.substr(7);
  }
  return {};
}

Language StartLanguage(std::span<const std::string> arguments, std::optional<Language> remembered) {
  if (const auto chosen = LanguageOfCode(LanguageArgument(arguments))) return *chosen;
  return remembered.value_or(DesktopLanguage());
}

void UseLanguage(Language language) { Current() = language; }

Language CurrentLanguage() { return Current(); }

std::string TranslatedText(const char* text) {
  if (Current() == Language::kEnglish) {
    if (std::optional<std::string> english = EnglishText(text)) return *std::move(english);
  }
  return text;
}

}  // namespace spektralyse
