#include "measured_texts.h"

#include <cmath>

#include "translation.h"

namespace spektralyse {
namespace {

// The point as decimal mark, at most `decimals` decimals, no zeros at the end.
QString NumberText(long double value, int decimals) {
  QString text = QString::number(static_cast<double>(value), 'f', decimals);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// 1, 2 or 5 x 10^k in full, down to a millionth.
QString FactorText(long double factor) {
  if (factor != 0.0L && std::abs(factor) < 1e-6L) {
    return QString::number(static_cast<double>(factor), 'g', 6);
  }
  return NumberText(factor, 9);
}

QString Item(const QString& text) { return QStringLiteral("\r– ") + text; }

QString ZeroEndsText(const MeasuredChanges& changes) {
  if (changes.zero_added_at_start && changes.zero_added_at_end) {
    return Tr("am Anfang und am Ende je eine Stützstelle mit 0 V anfügen");
  }
  if (changes.zero_added_at_start) return Tr("am Anfang eine Stützstelle mit 0 V anfügen");
  return Tr("am Ende eine Stützstelle mit 0 V anfügen");
}

QString ChangesList(const MeasuredChanges& changes) {
  QString list;
  if (changes.shift != 0.0L) {
    list += Item(Tr("die Zeiten um %1 s verschieben").arg(NumberText(changes.shift, 6)));
  }
  if (changes.time_factor != 1.0L) {
    list += Item(Tr("die Zeiten mit %1 malnehmen; die Frequenzachse damit mit dem umgekehrten "
                    "Faktor %2")
                     .arg(FactorText(changes.time_factor), FactorText(1.0L / changes.time_factor)));
  }
  if (changes.baseline != 0.0L) {
    list += Item(Tr("die Grundlinie von %1 V abziehen").arg(NumberText(changes.baseline, 6)));
  }
  if (changes.voltage_factor != 1.0L) {
    list += Item(Tr("die Spannungen mit %1 malnehmen").arg(FactorText(changes.voltage_factor)));
  }
  if (changes.zero_added_at_start || changes.zero_added_at_end) list += Item(ZeroEndsText(changes));
  if (changes.Reduced()) {
    const long double deviation = changes.deviation;
    // Two lines: the message box does not wrap its text.
    list += Item(Tr("die %1 Messwerte auf %2 Stützstellen verringern (erlaubt sind höchstens 20;\r"
                    "   die erste und die letzte bleiben), größte Abweichung von den Messwerten: "
                    "%3 V")
                     .arg(changes.samples)
                     .arg(changes.kept)
                     .arg(NumberText(deviation, deviation >= 0.001L ? 4 : 6)));
  }
  return list;
}

}  // namespace

QString MeasuredChangesQuestion(const QString& file_name, const MeasuredChanges& changes) {
  return Tr("Die Messwerte »%1« lassen sich nur geändert öffnen:%2\r\rSollen sie so geändert "
            "geöffnet werden? Mit »Nein« bleibt alles, wie es war.")
      .arg(file_name, ChangesList(changes));
}

QString MeasuredChangesRefusal(const QString& file_name, const MeasuredChanges& changes) {
  return Tr("Die Messwerte »%1« lassen sich nur geändert öffnen. Mit --fit werden sie ohne "
            "Rückfrage so geändert:%2")
      .arg(file_name, ChangesList(changes));
}

}  // namespace spektralyse
