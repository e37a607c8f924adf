#include "workshop_page.h"

#include <charconv>

#include "page_parameter_texts.h"

namespace spektralyse {

std::string WorkshopPagePlugin::Set(std::string_view name, std::string_view) {
  std::string known;
  for (const PageParameter& parameter : Parameters()) {
    if (!known.empty()) known += ", ";
    known += parameter.name;
  }
  return UnknownPageParameterMessage(Name(), name, known);
}

std::optional<int> WholeNumberIn(std::string_view text, int from, int to) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < from || number > to) {
    return std::nullopt;
  }
  return number;
}

}  // namespace spektralyse
