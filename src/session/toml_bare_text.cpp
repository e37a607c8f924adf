#include "toml_bare_text.h"

namespace spektralyse {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::optional<BareCharacter> FirstBareNonAscii(std::string_view text) {
  int line = 1;
  int column = 1;
  // What the position is inside: nothing, a comment, or a string whose
  // closing delimiter this is ("\"", "'", "\"\"\"", "'''").
  bool comment = false;
  std::string_view closing;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t length = 1;
    if (c == '\n') {
      ++line;
      column = 1;
      comment = false;
      if (closing.size() == 1) closing = {};  // a one-line string ends (a syntax error itself)
      ++i;
      continue;
    }
    if (!closing.empty()) {
      if (c == '\\' && closing[0] == '"' && i + 1 < text.size() && text[i + 1] != '\n') {
        length = 2;  // an escaped character, the quote included
      } else if (text.substr(i).starts_with(closing)) {
        length = closing.size();
        closing = {};
      }
    } else if (!comment) {
      if (c == '#') {
        comment = true;
      } else if (c == '"' || c == '\'') {
        const std::string_view triple = c == '"' ? "\"\"\"" : "'''";
        closing = text.substr(i).starts_with(triple) ? triple : triple.substr(0, 1);
        length = closing.size();
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        std::size_t end = i + 1;
        while (end < text.size() && IsContinuation(text[end])) ++end;
        return BareCharacter{line, column, std::string(text.substr(i, end - i))};
      }
    }
    // One column per character, whatever its bytes.
    for (std::size_t k = 0; k < length && i < text.size(); ++k, ++i) {
      if (!IsContinuation(text[i])) ++column;
    }
  }
  return std::nullopt;
}

}  // namespace spektralyse
