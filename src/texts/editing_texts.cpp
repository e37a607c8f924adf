#include "editing_texts.h"

#include "number_text.h"
#include "translation.h"

namespace spektralyse {
namespace {

// Four decimals with the sign always written, as the edits show values.
QString Signed(long double value) {
  const std::string text = FormatFixed(value, 0, 4);
  return QString::fromStdString(value < 0.0L ? text : "+" + text);
}

}  // namespace

QString UndoActionText() { return Tr("Rückgängig"); }
QString RedoActionText() { return Tr("Wiederholen"); }

QString StepActionText(const QString& action, const QString& step) {
  return step.isEmpty() ? action : action + QLatin1Char(' ') + step;
}
QString EditOnDrawingActionText() { return Tr("Stützstellen in der Zeichnung bearbeiten"); }

QString PointAnnouncement(int k, long double t, long double u) {
  return Tr("Stützstelle %1: t = %2 s, u = %3 V").arg(QString::number(k), Signed(t), Signed(u));
}

QString DrawingDescription() {
  return Tr(
      "Zeichnung: Strg+Pfeil links und rechts wählen eine Stützstelle, die Pfeiltasten "
      "verschieben sie um 0.001 (mit Umschalt um 0.0001), Bild auf und ab die Spannung "
      "um 0.1, Entf entfernt sie.");
}

}  // namespace spektralyse
