#include "real_unit_texts.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "real_chars.h"
#include "text_lookup.h"

namespace spektralyse {

using std::string;

namespace {

// Significant digits, the zeros at the end of the fraction dropped.
string SignificantText(long double value, int digits) {
  if (value == 0.0L) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
  return NumberWithDecimals(value, std::max(0, digits - 1 - magnitude));
}

}  // namespace

string QuantityText(long double value, const string& unit, int digits) {
  struct Prefix {
    int power;
    const char* symbol;
  };
  constexpr Prefix kPrefixes[] = {{9, "G"},  {6, "M"},  {3, "k"},  {0, ""},
                                  {-3, "m"}, {-6, "µ"}, {-9, "n"}, {-12, "p"}};
  if (value == 0.0L || !std::isfinite(value)) return SignificantText(value, digits) + " " + unit;
  const long double size = std::abs(value);
  for (const Prefix& prefix : kPrefixes) {
    const long double scaled = value / std::pow(10.0L, prefix.power);
    // Rounded, 999.95 is 1000 of this prefix (four digits): the larger one.
    const long double rounding = 0.5L * std::pow(10.0L, 1 - digits);
    if (size >= std::pow(10.0L, prefix.power) * (1.0L - rounding) || prefix.power == -12) {
      return SignificantText(scaled, digits) + " " + prefix.symbol + unit;
    }
  }
  return {};
}

string NumberWithDecimals(long double value, int decimals) {
  string text = FixedChars(value, decimals);
  if (text.find('.') != string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

string TimeScaleNote(const MeasuredScale& scale) {
  if (scale.time_scale_s == 1.0L && scale.time_offset_s == 0.0L) return {};
  string note = WithValues(TrText("1 s ≙ %1"), {QuantityText(scale.time_scale_s, "s")});
  if (scale.time_offset_s != 0.0L) {
    note = WithValues(TrText("%1, 0 s ≙ %2"), {note, QuantityText(scale.time_offset_s, "s")});
  }
  return note;
}

string FrequencyScaleNote(const MeasuredScale& scale) {
  if (scale.time_scale_s == 1.0L) return {};
  return WithValues(TrText("1 Hz ≙ %1"), {QuantityText(1.0L / scale.time_scale_s, "Hz")});
}

string VoltageScaleNote(const MeasuredScale& scale) {
  if (scale.voltage_scale_v == 1.0L && scale.voltage_offset_v == 0.0L && scale.unit == "V") {
    return {};
  }
  string note = WithValues(TrText("1 V ≙ %1"), {QuantityText(scale.voltage_scale_v, scale.unit)});
  if (scale.voltage_offset_v != 0.0L) {
    note = WithValues(TrText("%1, 0 V ≙ %2"),
                      {note, QuantityText(scale.voltage_offset_v, scale.unit)});
  }
  return note;
}

namespace {

// The units of a squared value and its time integral: "V²", "A²s".
string Squared(const MeasuredScale& scale) { return scale.unit + "²"; }

// A squared quantity takes no prefix (mV² would be a millionth of V²): four
// significant digits, in the program's scientific form where it is far
// from 1.
string SquaredQuantityText(long double value, const string& unit) {
  const long double size = std::abs(value);
  const bool plain = value == 0.0L || (size >= 1e-3L && size < 1e4L);
  return (plain ? SignificantText(value, 4) : FormatScientific(value, 4)) + " " + unit;
}

}  // namespace

string MeasuredPartialSumReadout(const MeasuredScale& scale, long double period,
                                 long double power) {
  const long double volts = scale.voltage_scale_v;
  return WithValues(TrText("in der Messung: T = %1, P = %2"),
                    {QuantityText(period * scale.time_scale_s, "s"),
                     SquaredQuantityText(power * volts * volts, Squared(scale))});
}

string MeasuredLineReadout(const MeasuredScale& scale, long double period, long double spacing) {
  return WithValues(TrText("in der Messung: T = %1, 1/T = %2"),
                    {QuantityText(period * scale.time_scale_s, "s"),
                     QuantityText(spacing / scale.time_scale_s, "Hz")});
}

string MeasuredEnergyReadout(const MeasuredScale& scale, long double energy, long double duration,
                             long double bandwidth_90, long double bandwidth_99) {
  const long double volts = scale.voltage_scale_v;
  return WithValues(
      TrText("in der Messung: E = %1, D = %2, B_90 = %3, B_99 = %4"),
      {SquaredQuantityText(energy * volts * volts * scale.time_scale_s, Squared(scale) + "s"),
       QuantityText(duration * scale.time_scale_s, "s"),
       QuantityText(bandwidth_90 / scale.time_scale_s, "Hz"),
       QuantityText(bandwidth_99 / scale.time_scale_s, "Hz")});
}

}  // namespace spektralyse
