#include "toml_bare_text.h"

namespace spektralyse {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// What TOML lets a key begin with: a bare key's characters or a quote.
bool BeginsAKey(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '"' || c == '\'';
}

// The whole UTF-8 character at `at`.
std::string CharacterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && IsContinuation(text[end])) ++end;
  return std::string(text.substr(at, end - at));
}

// The offset of the character a header's key begins with, for a header
// whose "[" stands at `open`: after blanks and the second "[" of an array
// of tables, as the parser skips them. Nothing where the parser finds the
// problem itself (the text's end, "]", a second "[" after blanks).
std::optional<std::size_t> KeyStartOfHeader(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  const auto skip_blanks = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at != from;
  };
  if (skip_blanks()) {
    if (at < text.size() && text[at] == '[') return std::nullopt;
  } else if (at < text.size() && text[at] == '[') {
    ++at;
    skip_blanks();
  }
  if (at >= text.size() || text[at] == ']') return std::nullopt;
  return at;
}

}  // namespace

std::optional<BareCharacter> FirstRefusedBareCharacter(std::string_view text) {
  int line = 1;
  int column = 1;
  // What the position is inside: nothing, a comment, or a string whose
  // closing delimiter this is ("\"", "'", "\"\"\"", "'''").
  bool comment = false;
  std::string_view closing;
  // Lists and inline tables open around the position ("[" and "{", the
  // innermost last), where a "[" opens a list; only outside them does a "["
  // that begins a line open a header. In a list, a value is expected after
  // its "[" and after each ",".
  std::string open;
  bool value_expected = false;
  // The last character outside strings and comments that is no blank: a
  // quote opens a string only where a key or a value may begin, after
  // one of "=[,{." or at a line's start ('\n'); elsewhere ("0'Z") it is
  // an error of the value it stands in, and what follows is no string.
  char before = '\n';
  bool line_start = true;    // only blanks so far on this line
  bool header_line = false;  // the line of a header, whose brackets open nothing
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t length = 1;
    if (c == '\n') {
      if (closing.empty()) before = '\n';
      ++line;
      column = 1;
      comment = false;
      line_start = true;
      header_line = false;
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
        before = '"';  // a value or a key ended
      }
    } else if (!comment) {
      if (value_expected && c == '}') {
        // The parser reads a value here without looking.
        return BareCharacter{line, column, "}", SyntaxPlace::kArray};
      }
      if (!IsBlank(c) && c != '#') value_expected = false;
      if (c == '#') {
        comment = true;
      } else if ((c == '"' || c == '\'') &&
                 std::string_view("=[,{.\n").find(before) != std::string_view::npos) {
        const std::string_view triple = c == '"' ? "\"\"\"" : "'''";
        closing = text.substr(i).starts_with(triple) ? triple : triple.substr(0, 1);
        length = closing.size();
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        return BareCharacter{line, column, CharacterAt(text, i)};
      } else if (c == '[' && line_start && open.empty()) {
        header_line = true;
        if (const std::optional<std::size_t> key = KeyStartOfHeader(text, i);
            key && !BeginsAKey(text[*key])) {
          // Between the "[" and the key only ASCII: one column per byte.
          return BareCharacter{line, column + static_cast<int>(*key - i), CharacterAt(text, *key),
                               SyntaxPlace::kTableHeader};
        }
      } else if (!header_line && (c == '[' || c == '{')) {
        open += c;
        value_expected = c == '[';
      } else if (!header_line && (c == ']' || c == '}') && !open.empty()) {
        open.pop_back();
      } else if (c == ',' && !open.empty() && open.back() == '[') {
        value_expected = true;
      }
    }
    if (!IsBlank(c)) line_start = false;
    if (closing.empty() && !comment && !IsBlank(c) && c != '"' && c != '\'' && c != '#') {
      before = c;
    }
    // One column per character, whatever its bytes.
    for (std::size_t k = 0; k < length && i < text.size(); ++k, ++i) {
      if (!IsContinuation(text[i])) ++column;
    }
  }
  return std::nullopt;
}

}  // namespace spektralyse
