#pragma once

// The units a measured table names, wherever exports write them: a cell
// that is only a unit ("s", "Volt", "Second", "(ms)"), a unit in a column's
// name ("t (ms)", "CH1 [mV]", "U_B1 / V", "Zeit in ms", "CH1_Voltage(mV)"),
// and a header's value with its unit ("0.08uS", "CH1:0.05", "4.0E-04").
// Upper and lower case are alike, µ may be written u (the micro sign in
// UTF-8 or Latin-1 and the Greek mu are read too).

#include <optional>
#include <string>
#include <string_view>

namespace spektralyse {

enum class UnitKind {
  kTime,     // s
  kVoltage,  // V
  kCurrent,  // A
  kIndex,    // a sample's number ("Sequence", "index")
};

struct Unit {
  UnitKind kind = UnitKind::kVoltage;
  int power = 0;       // of ten, against s, V or A (ms: -3); never above 0
  std::string symbol;  // as the program writes it: "ms", "µs", "mV", "A"

  bool operator==(const Unit&) const = default;
};

// The unit a word is, alone: "ms", "Second", "Volt", "mV", "(ms)", "[V]",
// "Sequence".
std::optional<Unit> UnitOfWord(std::string_view word);

// The unit a column's name carries, in brackets, after a slash, after "in"
// or as the whole name.
std::optional<Unit> UnitInName(std::string_view name);

// A number of the header with the unit written behind it ("0.08uS",
// "1.0E-06 s"), after a channel's prefix ("CH1:0.05"); the unit is empty
// where none is written.
struct ValueWithUnit {
  double value = 0.0;
  std::optional<Unit> unit;
};
std::optional<ValueWithUnit> ReadValueWithUnit(std::string_view text);

// The word lower case, µ and μ as u, without the blanks around it.
std::string NormalWord(std::string_view word);

}  // namespace spektralyse
