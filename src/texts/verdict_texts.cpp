#include "verdict_texts.h"

#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string ConsistencyText(const ConsistencyVerdict& verdict) {
  const string i = std::to_string(verdict.index);
  const string next = std::to_string(verdict.index + 1);
  switch (verdict.rule) {
    case ConsistencyRule::kNone:
      return {};
    case ConsistencyRule::kNoPoints:
      return TrText("Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !\r");
    case ConsistencyRule::kFirstVoltage:
      return TrText("Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r");
    case ConsistencyRule::kLastVoltage:
      return WithValues(
          TrText("Die letzte Stützstelle   m u s s   die Spannung  u %1 = 0 V   haben !\r\r"), {i});
    case ConsistencyRule::kTimeOrder:
      return WithValues(
          TrText("Die Zeiten müssen aufsteigend eingegeben werden !\r\rHier ist   t %1 > t %2\r"),
          {i, next});
    case ConsistencyRule::kZeroPair:
      return WithValues(
          TrText("Aufeinander folgende Stützwerte dürfen nicht Null sein !\r\rHier sind   t %1 = 0 "
                 "; u %1 = 0   UND   t %2 = 0 ; u %2 = 0\r"),
          {i, next});
    case ConsistencyRule::kIdenticalPair:
      return WithValues(
          TrText("Stützstellen dürfen nicht identisch sein !\r\rHier sind t %1 = t %2  UND  u %1 = "
                 "u %2\r"),
          {i, next});
  }
  return {};
}

string EntryText(EntryProblem problem, EntryKind kind, std::string_view text) {
  switch (problem) {
    case EntryProblem::kNone:
      return {};
    case EntryProblem::kConversionFailed:
      return WithValues(TrText("Ihre Eingabe   %1\rist keine zulässige Zahl!"), {text});
    case EntryProblem::kInvalidCharacter:
      return WithValues(TrText("Ihre Eingabe   %1\renthält unzulässige Zeichen!"), {text});
    case EntryProblem::kOutOfRange:
      // The bounds are fixed texts, not the numbers written out.
      return WithValues(kind == EntryKind::kValue
                            ? TrText("Ihre Eingabe   %1   liegt ausserhalb des zulässigen "
                                     "Wertebereiches!\r                       -1.000 <= Zahl <= "
                                     "+1.000")
                            : TrText("Ihre Eingabe   %1   liegt ausserhalb des zulässigen "
                                     "Wertebereiches!\r                        2 <= Zahl <= 20"),
                        {text});
  }
  return {};
}

}  // namespace spektralyse
