#pragma once

// What TOML's reader found wrong in a file, read from its description (an
// English sentence such as "Error while parsing array: encountered
// end-of-file"), so that the program can say it in its own words. A
// description it does not know is kOther, which still names the place.

#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

enum class SyntaxProblem {
  kOther,
  kEndOfFile,         // the text ends inside a value
  kDuplicateKey,      // key: the key given twice
  kUnexpected,        // detail: the character that stands where it does not belong
  kControlCharacter,  // a control character outside a comment
  kBadEscape,         // detail: the escape sequence, its backslash included
  kNoValue,           // no value TOML knows (a text without quotes, say)
  kBadNumber,         // a number in a form TOML does not allow
};

// What the reader was reading when it stopped.
enum class SyntaxPlace { kOther, kArray, kString, kTableHeader, kKeyValue, kInlineTable, kValue };

struct SyntaxError {
  SyntaxProblem problem = SyntaxProblem::kOther;
  SyntaxPlace place = SyntaxPlace::kOther;
  // UTF-8, the characters themselves (a control character too, which the
  // description writes as an escape such as \u0007).
  std::string detail;
  // The key's parts from the top ("view", "period"); empty where it is not
  // known.
  std::vector<std::string> key;
};

// The problem, the place and the detail; the key of kDuplicateKey is the
// one the description names, as written where it stands, which the text
// itself must complete (toml_key_path.h).
SyntaxError ClassifySyntaxError(std::string_view description);

}  // namespace spektralyse
