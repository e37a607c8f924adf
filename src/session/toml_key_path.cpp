#include "toml_key_path.h"

namespace spektralyse {
namespace {

struct Place {
  int line = 1;
  int column = 1;
  auto operator<=>(const Place&) const = default;
};

using KeyPath = std::vector<std::string>;

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsBareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Reads TOML from the start, keeping the place in lines and characters, up
// to the key at the target place. Any text it does not expect ends the
// search without a key.
class KeyFinder {
 public:
  KeyFinder(std::string_view text, Place target) : text_(text), target_(target) {}

  std::optional<KeyPath> Find() {
    KeyPath section;
    while (Ok()) {
      SkipBlankLinesAndComments();
      if (AtEnd()) break;
      if (Peek() == '[') {
        const Place start = place_;
        const bool array = Peek(1) == '[';
        Advance(array ? 2 : 1);
        SkipBlanks();
        section = Key();
        SkipBlanks();
        if (!Expect(array ? "]]" : "]")) break;
        if (start <= target_ && target_ <= place_) return section;
      } else if (KeyValue(section)) {
        return found_;
      }
    }
    return std::nullopt;
  }

 private:
  bool Ok() const { return !failed_ && !AtEnd() && place_ <= target_; }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }
  bool StartsWith(std::string_view part) const { return text_.substr(at_).starts_with(part); }

  // Past `count` bytes, a character's bytes counting one column.
  void Advance(std::size_t count = 1) {
    for (std::size_t k = 0; k < count && !AtEnd(); ++k) {
      const char c = text_[at_++];
      if (c == '\n') {
        ++place_.line;
        place_.column = 1;
      } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++place_.column;
      }
    }
  }

  bool Expect(std::string_view part) {
    if (!StartsWith(part)) return Fail();
    Advance(part.size());
    return true;
  }

  bool Fail() {
    failed_ = true;
    return false;
  }

  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') Advance();
  }

  void SkipBlankLinesAndComments() {
    for (;;) {
      SkipBlanks();
      if (Peek() == '#') {
        while (!AtEnd() && Peek() != '\n') Advance();
      } else if (Peek() == '\n' || StartsWith("\r\n")) {
        Advance(Peek() == '\r' ? 2 : 1);
      } else {
        return;
      }
    }
  }

  // A dotted key; each part's start is noted, where the reader stops for a
  // part given twice.
  KeyPath Key() {
    KeyPath parts;
    starts_.clear();
    for (;;) {
      SkipBlanks();
      starts_.push_back(place_);
      if (Peek() == '"') {
        parts.push_back(BasicString());
      } else if (Peek() == '\'') {
        parts.push_back(LiteralString());
      } else {
        std::string bare;
        while (IsBareKeyCharacter(Peek())) {
          bare += Peek();
          Advance();
        }
        if (bare.empty()) Fail();
        parts.push_back(std::move(bare));
      }
      SkipBlanks();
      if (failed_ || Peek() != '.') return parts;
      Advance();
    }
  }

  // "key = value" within `table`; true when the key given twice is found.
  bool KeyValue(const KeyPath& table) {
    const KeyPath key = Key();
    const std::vector<Place> starts = starts_;
    if (!Expect("=")) return false;
    SkipBlanks();
    KeyPath full = table;
    for (std::size_t k = 0; k < key.size(); ++k) {
      full.push_back(key[k]);
      if (starts[k] == target_) return Found(full);
    }
    if (place_ == target_) return Found(full);
    return Value(full);
  }

  bool Found(KeyPath key) {
    found_ = std::move(key);
    return true;
  }

  // A value of `key`; true when the key given twice is found in it.
  bool Value(const KeyPath& key) {
    if (Peek() == '{') {
      Advance();
      SkipBlanks();
      if (Peek() == '}') {
        Advance();
        return false;
      }
      while (Ok()) {
        if (KeyValue(key)) return true;
        SkipBlanks();
        if (Peek() == '}') {
          Advance();
          return false;
        }
        if (!Expect(",")) return false;
        SkipBlanks();
      }
      return false;
    }
    if (Peek() == '[') {
      Advance();
      while (Ok()) {
        SkipBlankLinesAndComments();
        if (Peek() == ']') {
          Advance();
          return false;
        }
        if (Value(key)) return true;
        SkipBlankLinesAndComments();
        if (Peek() == ',') Advance();
      }
      return false;
    }
    if (Peek() == '"') {
      BasicString();
    } else if (Peek() == '\'') {
      LiteralString();
    } else {
      // A number, a date or a truth value.
      const std::size_t from = at_;
      while (!AtEnd() && std::string_view(" \t\r\n,]}#").find(Peek()) == std::string_view::npos) {
        Advance();
      }
      if (at_ == from) Fail();
    }
    return false;
  }

  // A string in double quotes, one line or three quotes, its escapes
  // decoded.
  std::string BasicString() {
    const bool multiline = StartsWith("\"\"\"");
    Advance(multiline ? 3 : 1);
    std::string text;
    while (!AtEnd() && !failed_) {
      if (multiline ? StartsWith("\"\"\"") && !StartsWith("\"\"\"\"") : Peek() == '"') {
        Advance(multiline ? 3 : 1);
        return text;
      }
      if (Peek() == '\\') {
        Advance();
        Escape(text);
      } else {
        text += Peek();
        Advance();
      }
    }
    Fail();
    return text;
  }

  void Escape(std::string& text) {
    const char c = Peek();
    Advance();
    switch (c) {
      case 'b':
        text += '\b';
        return;
      case 't':
        text += '\t';
        return;
      case 'n':
        text += '\n';
        return;
      case 'f':
        text += '\f';
        return;
      case 'r':
        text += '\r';
        return;
      case '"':
        text += '"';
        return;
      case '\\':
        text += '\\';
        return;
      case 'u':
      case 'U': {
        const std::size_t digits = c == 'u' ? 4 : 8;
        char32_t code = 0;
        for (std::size_t k = 0; k < digits; ++k) {
          const char d = Peek();
          const int value = d >= '0' && d <= '9'   ? d - '0'
                            : d >= 'a' && d <= 'f' ? d - 'a' + 10
                            : d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                   : -1;
          if (value < 0) {
            Fail();
            return;
          }
          code = code * 16 + static_cast<char32_t>(value);
          Advance();
        }
        AppendUtf8(text, code);
        return;
      }
      default:
        // A line-ending backslash in a multi-line string: the line break
        // and the blanks after it are no part of the text.
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
          while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') Advance();
          return;
        }
        Fail();
    }
  }

  // A string in single quotes, one line or three quotes, as written.
  std::string LiteralString() {
    const bool multiline = StartsWith("'''");
    Advance(multiline ? 3 : 1);
    std::string text;
    while (!AtEnd()) {
      if (multiline ? StartsWith("'''") && !StartsWith("''''") : Peek() == '\'') {
        Advance(multiline ? 3 : 1);
        return text;
      }
      text += Peek();
      Advance();
    }
    Fail();
    return text;
  }

  std::string_view text_;
  Place target_;
  std::size_t at_ = 0;
  Place place_;
  bool failed_ = false;
  std::vector<Place> starts_;
  KeyPath found_;
};

}  // namespace

std::optional<std::vector<std::string>> DuplicateKeyAt(std::string_view text, int line,
                                                       int column) {
  return KeyFinder(text, {line, column}).Find();
}

}  // namespace spektralyse
