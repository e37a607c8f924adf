#pragma once

// How a message shows what a file holds, the same in every language: a
// key as TOML writes it, a text value in quotes, and the characters that
// show nothing (control characters, blanks other than the space, marks of
// writing direction) by their code, "U+0007", so that a message never
// prints them as they are. UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

struct InvisibleCharacter {
  std::string code;  // "U+0007"
  bool control = false;
};

// The first character of the text, where it shows nothing.
std::optional<InvisibleCharacter> InvisibleAtStart(std::string_view text);

// The text with each character that shows nothing written as <U+0007>.
std::string VisibleText(std::string_view text);

// A text in double quotes as TOML writes it ('"' and '\' escaped), its
// invisible characters as <U+0007>: "rot", "".
std::string QuotedText(std::string_view text);

// A key's parts with dots between, each bare where TOML allows it and
// quoted otherwise: view.period, view."zwei Wörter", "".
std::string KeyText(const std::vector<std::string>& parts);

}  // namespace spektralyse
