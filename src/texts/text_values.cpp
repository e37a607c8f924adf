#include <vector>

#include "text_lookup.h"

namespace spektralyse {

std::string WithValues(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> value_list(values);
  std::string result;
  result.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[k + 1] - '1');
      if (index < value_list.size()) {
        result += value_list[index];
        ++k;
        continue;
      }
    }
    result += text[k];
  }
  return result;
}

}  // namespace spektralyse
