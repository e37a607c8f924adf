// Which language the program speaks: the desktop's locale (German for
// German, C, POSIX and none), --lang over a remembered choice over the
// desktop; and the texts in English from the catalogue, German where it is
// switched back.

#include "language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "control_texts.h"
#include "form_texts.h"
#include "message_texts.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

TEST(LanguageTest, LocaleNamesGermanOnlyForGermanCAndNone) {
  const std::pair<const char*, Language> cases[] = {
      {"de_DE.UTF-8", Language::kGerman},
      {"de_AT", Language::kGerman},
      {"de", Language::kGerman},
      {"de_CH.UTF-8@euro", Language::kGerman},
      {"C", Language::kGerman},
      {"C.UTF-8", Language::kGerman},
      {"POSIX", Language::kGerman},
      {"", Language::kGerman},
      {"en_US.UTF-8", Language::kEnglish},
      {"en", Language::kEnglish},
      {"fr_FR.UTF-8", Language::kEnglish},
      {"pl", Language::kEnglish},
      {"dell", Language::kEnglish},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

// The variables as the C library reads them: LANGUAGE first (its first
// entry), then LC_ALL, LC_MESSAGES, LANG; empty ones do not count.
TEST(LanguageTest, TheDesktopsLanguageComesFromTheFirstVariableSet) {
  struct Case {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::kGerman},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::kEnglish},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::kGerman},
      {"en", nullptr, nullptr, nullptr, Language::kEnglish},
      {"de:en", nullptr, nullptr, "en_US.UTF-8", Language::kGerman},
      {"", nullptr, "fr_FR", "de_DE", Language::kEnglish},
      {nullptr, "C", "en_US", "en_US", Language::kGerman},
  };
  const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  for (const Case& c : cases) {
    const char* const values[] = {c.language, c.lc_all, c.lc_messages, c.lang};
    for (int k = 0; k < 4; ++k) {
      if (values[k] == nullptr) {
        unsetenv(names[k]);
      } else {
        setenv(names[k], values[k], 1);
      }
    }
    EXPECT_EQ(DesktopLanguage(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lc_all ? c.lc_all : "-") << " "
        << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-");
  }
  for (const char* name : names) unsetenv(name);
}

TEST(LanguageTest, LangOverTheRememberedChoiceOverTheDesktop) {
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "en_US.UTF-8", 1);
  using Arguments = std::vector<std::string>;
  EXPECT_EQ(StartLanguage(Arguments{"--lang", "de"}, Language::kEnglish), Language::kGerman);
  EXPECT_EQ(StartLanguage(Arguments{"a.spk", "--lang=de"}), Language::kGerman);
  EXPECT_EQ(StartLanguage(Arguments{}, Language::kGerman), Language::kGerman);
  EXPECT_EQ(StartLanguage(Arguments{}), Language::kEnglish);
  // A value that is no language leaves the choice to the rest; the
  // argument's check refuses it with its message.
  EXPECT_EQ(StartLanguage(Arguments{"--lang", "fr"}), Language::kEnglish);
  EXPECT_EQ(LanguageArgument(Arguments{"--lang"}), "");
  unsetenv("LANG");
}

TEST(LanguageTest, EnglishComesFromTheCatalogueAndGermanBack) {
  UseLanguage(Language::kEnglish);
  EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
  EXPECT_EQ(ControlText("Bende"), "Quit");
  EXPECT_EQ(ConsistencyMessage({ConsistencyRule::kTimeOrder, 3}).count('\r'), 3);
  EXPECT_NE(PresetItem(0), "1 : Ger. Rechteck: dt = 1.999 s ");
  UseLanguage(Language::kGerman);
  EXPECT_EQ(ControlText("Bende"), "Beenden");
  EXPECT_EQ(PresetItem(0), "1 : Ger. Rechteck: dt = 1.999 s ");
}

}  // namespace
}  // namespace spektralyse
