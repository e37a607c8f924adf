#pragma once

// Characters outside strings and comments that toml++ must not be shown,
// because its parser meets them in a state it assumes cannot happen
// (undefined behaviour; a trap in the browser's build, an assertion where
// assertions are on), so the text is looked at first and the character is
// refused as the syntax error it is:
// - a character beyond ASCII, which TOML allows only inside strings and
//   comments (its check reaches a branch the parser's generated tables do
//   not cover);
// - the first character of a table header's key ("[;x]", "[" at a line's
//   end) where no key can begin: the parser reads the key without looking;
// - a "}" where a list expects a value ("[1, }", "[}"): the parser reads a
//   value there without looking.

#include <optional>
#include <string>
#include <string_view>

#include "toml_error.h"

namespace spektralyse {

struct BareCharacter {
  int line = 0;                             // from 1
  int column = 0;                           // from 1, in characters
  std::string character;                    // UTF-8
  SyntaxPlace place = SyntaxPlace::kOther;  // kTableHeader for a header's key
};

// The first such character; nothing where there is none. The text must be
// valid UTF-8.
std::optional<BareCharacter> FirstRefusedBareCharacter(std::string_view text);

}  // namespace spektralyse
