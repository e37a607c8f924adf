#include "message_texts.h"

#include "translation.h"

namespace spektralyse {
QString ConsistencyMessage(const ConsistencyVerdict& verdict) {
  const QString i = QString::number(verdict.index);
  const QString next = QString::number(verdict.index + 1);
  switch (verdict.rule) {
    case ConsistencyRule::kNone:
      return {};
    case ConsistencyRule::kNoPoints:
      return Tr("Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !\r");
    case ConsistencyRule::kFirstVoltage:
      return Tr("Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r");
    case ConsistencyRule::kLastVoltage:
      return Tr("Die letzte Stützstelle   m u s s   die Spannung  u %1 = 0 V   haben !\r\r").arg(i);
    case ConsistencyRule::kTimeOrder:
      return Tr("Die Zeiten müssen aufsteigend eingegeben werden !\r\rHier ist   t %1 > t %2\r")
          .arg(i, next);
    case ConsistencyRule::kZeroPair:
      return Tr("Aufeinander folgende Stützwerte dürfen nicht Null sein !\r\rHier sind   t %1 = 0 "
                "; u %1 = 0   UND   t %2 = 0 ; u %2 = 0\r")
          .arg(i, next);
    case ConsistencyRule::kIdenticalPair:
      return Tr("Stützstellen dürfen nicht identisch sein !\r\rHier sind t %1 = t %2  UND  u %1 = "
                "u %2\r")
          .arg(i, next);
  }
  return {};
}

QString EntryMessage(EntryProblem problem, EntryKind kind, const QString& text) {
  switch (problem) {
    case EntryProblem::kNone:
      return {};
    case EntryProblem::kConversionFailed:
      return Tr("Ihre Eingabe   %1\rist keine zulässige Zahl!").arg(text);
    case EntryProblem::kInvalidCharacter:
      return Tr("Ihre Eingabe   %1\renthält unzulässige Zeichen!").arg(text);
    case EntryProblem::kOutOfRange:
      // The bounds are fixed texts, not the numbers written out.
      return kind == EntryKind::kValue
                 ? Tr("Ihre Eingabe   %1   liegt ausserhalb des zulässigen "
                      "Wertebereiches!\r                       -1.000 <= Zahl <= +1.000")
                       .arg(text)
                 : Tr("Ihre Eingabe   %1   liegt ausserhalb des zulässigen "
                      "Wertebereiches!\r                        2 <= Zahl <= 20")
                       .arg(text);
  }
  return {};
}

}  // namespace spektralyse
