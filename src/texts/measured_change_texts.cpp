#include "measured_change_texts.h"

#include <cmath>

#include "real_chars.h"
#include "real_unit_texts.h"
#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

namespace {

// The value as a double with `decimals` (at least one) decimals, a tie
// rounded away from zero as these texts have always shown it (FixedChars
// rounds a tie to even): the first digit dropped of the exact expansion
// decides.
string RoundedFixed(double value, int decimals) {
  string text = FixedChars(value, 1100);
  const std::size_t kept = text.find('.') + 1 + static_cast<std::size_t>(decimals);
  const bool up = text[kept] >= '5';
  text.resize(kept);
  if (!up) return text;
  const std::size_t first = text[0] == '-' ? 1 : 0;
  for (std::size_t k = kept; k-- > first;) {
    if (text[k] == '.') continue;
    if (text[k] != '9') {
      ++text[k];
      return text;
    }
    text[k] = '0';
  }
  return text.insert(first, 1, '1');
}

// The point as decimal mark, at most `decimals` decimals, no zeros at the end.
string NumberText(long double value, int decimals) {
  string text = RoundedFixed(static_cast<double>(value), decimals);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// 1, 2 or 5 x 10^k in full, down to a millionth; below it as 1e-07.
string FactorText(long double factor) {
  if (factor != 0.0L && std::abs(factor) < 1e-6L) {
    string text = ScientificChars(static_cast<double>(factor), 5);
    const std::size_t exponent = text.find('e');
    std::size_t end = exponent;
    while (text[end - 1] == '0') --end;
    if (text[end - 1] == '.') --end;
    return text.erase(end, exponent - end);
  }
  return NumberText(factor, 9);
}

string Item(const string& text) { return "\r– " + text; }

string ZeroEndsText(const MeasuredChanges& changes) {
  if (changes.zero_added_at_start && changes.zero_added_at_end) {
    return TrText("am Anfang und am Ende je eine Stützstelle mit 0 V anfügen");
  }
  if (changes.zero_added_at_start) return TrText("am Anfang eine Stützstelle mit 0 V anfügen");
  return TrText("am Ende eine Stützstelle mit 0 V anfügen");
}

string ChangesList(const MeasuredChanges& changes) {
  string list;
  if (changes.shift != 0.0L) {
    // A record stretched from micro- or milliseconds is shifted by as
    // small a time: named with its prefix and every digit of it.
    const string shift = changes.time_factor > 1.0L ? QuantityText(changes.shift, "s", 7)
                                                    : NumberText(changes.shift, 6) + " s";
    list += Item(WithValues(TrText("die Zeiten um %1 verschieben"), {shift}));
  }
  if (changes.time_factor != 1.0L) {
    list +=
        Item(WithValues(TrText("die Zeiten mit %1 malnehmen; die Frequenzachse damit mit dem "
                               "umgekehrten Faktor %2"),
                        {FactorText(changes.time_factor), FactorText(1.0L / changes.time_factor)}));
  }
  if (changes.baseline != 0.0L) {
    list += Item(
        WithValues(TrText("die Grundlinie von %1 V abziehen"), {NumberText(changes.baseline, 6)}));
  }
  if (changes.voltage_factor != 1.0L) {
    list += Item(WithValues(TrText("die Spannungen mit %1 malnehmen"),
                            {FactorText(changes.voltage_factor)}));
  }
  if (changes.zero_added_at_start || changes.zero_added_at_end) list += Item(ZeroEndsText(changes));
  if (changes.Reduced()) {
    const long double deviation = changes.deviation;
    // Two lines: the message box does not wrap its text.
    list += Item(WithValues(
        TrText("die %1 Messwerte auf %2 Stützstellen verringern (erlaubt sind höchstens 20;\r"
               "   die erste und die letzte bleiben), größte Abweichung von den Messwerten: "
               "%3 V"),
        {std::to_string(changes.samples), std::to_string(changes.kept),
         NumberText(deviation, deviation >= 0.001L ? 4 : 6)}));
  }
  return list;
}

}  // namespace

string MeasuredChangesQuestion(const string& file_name, const MeasuredChanges& changes) {
  return WithValues(TrText("Die Messwerte »%1« lassen sich nur geändert öffnen:%2\r\rSollen sie "
                           "so geändert geöffnet werden? Mit »Nein« bleibt alles, wie es war."),
                    {file_name, ChangesList(changes)});
}

string MeasuredChangesRefusal(const string& file_name, const MeasuredChanges& changes) {
  return WithValues(TrText("Die Messwerte »%1« lassen sich nur geändert öffnen. Mit --fit werden "
                           "sie ohne Rückfrage so geändert:%2"),
                    {file_name, ChangesList(changes)});
}

}  // namespace spektralyse
