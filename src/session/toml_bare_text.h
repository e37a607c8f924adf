#pragma once

// TOML allows characters beyond ASCII only inside strings and comments. The
// parser's check of such a character elsewhere reaches a branch its
// generated tables do not cover (undefined behaviour, a trap in the
// browser's build), so the text is looked at first and the character is
// refused as the syntax error it is.

#include <optional>
#include <string>
#include <string_view>

namespace spektralyse {

struct BareCharacter {
  int line = 0;    // from 1
  int column = 0;  // from 1, in characters
  std::string character;  // UTF-8
};

// The first character beyond ASCII outside strings and comments; nothing
// where there is none. The text must be valid UTF-8.
std::optional<BareCharacter> FirstBareNonAscii(std::string_view text);

}  // namespace spektralyse
