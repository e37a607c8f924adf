#include "file_notation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace spektralyse {
namespace {

struct Decoded {
  char32_t code = 0;
  std::size_t length = 1;  // bytes; 1 for a byte that begins no character
};

Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || length > text.size()) return {lead, 1};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    code = code << 6 | (next & 0x3F);
  }
  return {code, length};
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Characters that show nothing or no more than a blank: the blanks other
// than the space, joiners and marks of writing direction, fillers,
// variation selectors and tags.
bool ShowsNothing(char32_t code) {
  constexpr std::array<std::pair<char32_t, char32_t>, 19> kRanges = {{
      {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
      {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
      {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},
      {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},
      {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  }};
  return std::any_of(kRanges.begin(), kRanges.end(), [code](const auto& range) {
    return code >= range.first && code <= range.second;
  });
}

std::string CodeOf(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// The text with its invisible characters written as <U+0007> and, in
// quotes, the characters `escaped` preceded by a backslash.
std::string Shown(std::string_view text, std::string_view escaped) {
  std::string shown;
  while (!text.empty()) {
    const Decoded character = DecodeFirst(text);
    if (IsControl(character.code) || ShowsNothing(character.code)) {
      shown += '<';
      shown += CodeOf(character.code);
      shown += '>';
    } else {
      if (escaped.find(text[0]) != std::string_view::npos) shown += '\\';
      shown += text.substr(0, character.length);
    }
    text.remove_prefix(character.length);
  }
  return shown;
}

bool IsBareKey(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

std::optional<InvisibleCharacter> InvisibleAtStart(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char32_t code = DecodeFirst(text).code;
  if (IsControl(code)) return InvisibleCharacter{CodeOf(code), true};
  if (ShowsNothing(code)) return InvisibleCharacter{CodeOf(code), false};
  return std::nullopt;
}

std::string VisibleText(std::string_view text) { return Shown(text, {}); }

std::string QuotedText(std::string_view text) { return '"' + Shown(text, "\"\\") + '"'; }

std::string KeyText(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += '.';
    text += IsBareKey(part) ? part : QuotedText(part);
  }
  return text;
}

}  // namespace spektralyse
