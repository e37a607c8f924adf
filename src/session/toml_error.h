#pragma once

// What TOML's reader found wrong in a file, read from its description (an
// English sentence such as "Error while parsing array: encountered
// end-of-file"), so that the program can say it in its own words. A
// description it does not know is kOther, which still names the place.

#include <string>
#include <string_view>

namespace spektralyse {

enum class SyntaxProblem {
  kOther,
  kEndOfFile,         // the text ends inside a value
  kDuplicateKey,      // detail: the key given twice
  kUnexpected,        // detail: what stands where it does not belong
  kControlCharacter,  // a control character outside a comment
  kBadEscape,         // detail: the escape sequence
  kNoValue,           // no value TOML knows (a text without quotes, say)
  kBadNumber,         // a number in a form TOML does not allow
};

// What the reader was reading when it stopped.
enum class SyntaxPlace { kOther, kArray, kString, kTableHeader, kKeyValue, kInlineTable, kValue };

struct SyntaxError {
  SyntaxProblem problem = SyntaxProblem::kOther;
  SyntaxPlace place = SyntaxPlace::kOther;
  std::string detail;
};

SyntaxError ClassifySyntaxError(std::string_view description);

}  // namespace spektralyse
