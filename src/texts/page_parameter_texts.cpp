#include "page_parameter_texts.h"

#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string BadPageValueMessage(std::string_view name, std::string_view value,
                           std::string_view allowed) {
  return WithValues(TrText("Ungültiger Wert \"%1\" für --set %2: erlaubt %3."),
                    {value, name, allowed});
}

string UnknownPageParameterMessage(std::string_view page, std::string_view name,
                                   std::string_view parameters) {
  if (parameters.empty()) {
    return WithValues(TrText("Die Werkstatt-Seite %1 hat keine Parameter (--set %2)."),
                      {page, name});
  }
  return WithValues(TrText("Die Werkstatt-Seite %1 hat keinen Parameter %2; sie hat %3."),
                    {page, name, parameters});
}

string AllowedWholeNumbers(int from, int to) {
  return WithValues(TrText("sind die ganzen Zahlen %1 bis %2"),
                    {std::to_string(from), std::to_string(to)});
}

string AllowedWholeNumbersOrNone(int from, int to) {
  return WithValues(TrText("sind none und die ganzen Zahlen %1 bis %2"),
                    {std::to_string(from), std::to_string(to)});
}

string AllowedSeconds(std::string_view from, std::string_view to) {
  return WithValues(TrText("sind Zahlen von %1 bis %2 (Sekunden)"), {from, to});
}

string AllowedLineModes() { return TrText("sind times-period (T |C_n|) und alone (|C_n|)"); }

string OrderParameterHelp() { return TrText("Ordnung N der Teilsumme, 0 bis 200 (10)"); }

string HarmonicParameterHelp() {
  return TrText("die Harmonische, die allein gezeichnet wird, 0 bis 200, oder none (none)");
}

string LinePeriodParameterHelp() {
  return TrText("Periode T in Sekunden, 2 bis 200 (die gewählte Periode, sonst 10)");
}

string LineModeParameterHelp() {
  return TrText("die Linien als times-period (T |C_n|) oder alone (|C_n|) (times-period)");
}

}  // namespace spektralyse
