#include "english_catalogue.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace spektralyse {
namespace {

struct Translation {
  std::string_view german;
  std::string_view english;
};

// Sorted by the German's bytes; generated from the catalogue at build time.
constexpr Translation kEnglish[] = {
#include "english_table.inc"
};

}  // namespace

std::optional<std::string> EnglishText(const char* german) {
  const std::string_view key(german);
  const auto found = std::lower_bound(
      std::begin(kEnglish), std::end(kEnglish), key,
      [](const Translation& entry, std::string_view text) { return entry.german < text; });
  if (found == std::end(kEnglish) || found->german != key) return std::nullopt;
  return std::string(found->english);
}

}  // namespace spektralyse
