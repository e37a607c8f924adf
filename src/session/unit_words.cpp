#include "unit_words.h"

#include <array>

#include "table_cells.h"

namespace spektralyse {
namespace {

struct NamedUnit {
  std::string_view word;
  UnitKind kind;
  int power;
  std::string_view symbol;
};

// "ms" is milliseconds whatever the case: exports write "mS" and "MS" too.
constexpr std::array<NamedUnit, 26> kUnits = {{
    {"s", UnitKind::kTime, 0, "s"},        {"sec", UnitKind::kTime, 0, "s"},
    {"second", UnitKind::kTime, 0, "s"},   {"seconds", UnitKind::kTime, 0, "s"},
    {"sekunde", UnitKind::kTime, 0, "s"},  {"sekunden", UnitKind::kTime, 0, "s"},
    {"ms", UnitKind::kTime, -3, "ms"},     {"us", UnitKind::kTime, -6, "µs"},
    {"ns", UnitKind::kTime, -9, "ns"},     {"ps", UnitKind::kTime, -12, "ps"},
    {"v", UnitKind::kVoltage, 0, "V"},     {"volt", UnitKind::kVoltage, 0, "V"},
    {"volts", UnitKind::kVoltage, 0, "V"}, {"mv", UnitKind::kVoltage, -3, "mV"},
    {"uv", UnitKind::kVoltage, -6, "µV"},  {"a", UnitKind::kCurrent, 0, "A"},
    {"amp", UnitKind::kCurrent, 0, "A"},   {"ampere", UnitKind::kCurrent, 0, "A"},
    {"ma", UnitKind::kCurrent, -3, "mA"},  {"ua", UnitKind::kCurrent, -6, "µA"},
    {"sequence", UnitKind::kIndex, 0, ""}, {"index", UnitKind::kIndex, 0, ""},
    {"idx", UnitKind::kIndex, 0, ""},      {"sample", UnitKind::kIndex, 0, ""},
    {"samples", UnitKind::kIndex, 0, ""},  {"points", UnitKind::kIndex, 0, ""},
}};

// The text without one pair of brackets around it.
std::string_view WithoutBrackets(std::string_view text) {
  text = Trimmed(text);
  if (text.size() >= 2 && ((text.front() == '(' && text.back() == ')') ||
                           (text.front() == '[' && text.back() == ']'))) {
    return Trimmed(text.substr(1, text.size() - 2));
  }
  return text;
}

}  // namespace

std::string NormalWord(std::string_view word) {
  word = Trimmed(word);
  std::string normal;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    const auto next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0;
    if ((c == 0xC2 && next == 0xB5) || (c == 0xCE && next == 0xBC)) {
      normal += 'u';  // the micro sign, the Greek mu
      ++i;
    } else if (c == 0xB5) {
      normal += 'u';  // the micro sign in Latin-1
    } else {
      normal += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return normal;
}

std::optional<Unit> UnitOfWord(std::string_view word) {
  const std::string normal = NormalWord(WithoutBrackets(word));
  for (const NamedUnit& unit : kUnits) {
    if (normal == unit.word) return Unit{unit.kind, unit.power, std::string(unit.symbol)};
  }
  return std::nullopt;
}

std::optional<Unit> UnitInName(std::string_view name) {
  name = Trimmed(name);
  if (std::optional<Unit> whole = UnitOfWord(name)) return whole;
  // In brackets, the last pair first: "CH1_Voltage(mV)", "t [ms]".
  for (std::size_t close = name.find_last_of(")]"); close != std::string_view::npos;
       close = close == 0 ? std::string_view::npos : name.find_last_of(")]", close - 1)) {
    const std::size_t open = name.rfind(name[close] == ')' ? '(' : '[', close);
    if (open == std::string_view::npos) break;
    // A simulator's probe names its node there: V(s), I(a).
    const bool probe = open == 1 && (name[0] == 'V' || name[0] == 'I');
    if (std::optional<Unit> unit = UnitOfWord(name.substr(open + 1, close - open - 1));
        unit && !probe) {
      return unit;
    }
    close = open;
  }
  // After a slash: "t / s", "Zeit/ms"; after "in": "Zeit in ms".
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    const std::string_view after = Trimmed(name.substr(slash + 1));
    if (std::optional<Unit> unit = UnitOfWord(after.substr(0, after.find(' ')))) return unit;
  }
  for (std::size_t at = name.find(" in "); at != std::string_view::npos;
       at = name.find(" in ", at + 1)) {
    const std::string_view after = Trimmed(name.substr(at + 4));
    if (std::optional<Unit> unit = UnitOfWord(after.substr(0, after.find(' ')))) return unit;
  }
  return std::nullopt;
}

std::optional<ValueWithUnit> ReadValueWithUnit(std::string_view text) {
  text = Trimmed(text);
  // A channel's prefix: "CH1:0.05".
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    text = Trimmed(text.substr(colon + 1));
  }
  std::size_t end = 0;
  const auto digits = [&] {
    const std::size_t start = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end > start;
  };
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  bool any = digits();
  if (end < text.size() && text[end] == '.') {
    ++end;
    any = digits() || any;
  }
  if (!any) return std::nullopt;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const std::size_t mark = end++;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    if (!digits()) end = mark;
  }
  const std::optional<double> number = ReadNumber(text.substr(0, end), false);
  if (!number) return std::nullopt;
  const std::string_view rest = Trimmed(text.substr(end));
  if (rest.empty()) return ValueWithUnit{*number, std::nullopt};
  const std::optional<Unit> unit = UnitOfWord(rest);
  if (!unit) return std::nullopt;
  return ValueWithUnit{*number, unit};
}

}  // namespace spektralyse
