#include "editing_texts.h"

#include "translation.h"

namespace spektralyse {

QString UndoActionText() { return Tr("Rückgängig"); }
QString RedoActionText() { return Tr("Wiederholen"); }

QString StepActionText(const QString& action, const QString& step) {
  return step.isEmpty() ? action : action + QLatin1Char(' ') + step;
}
QString EditOnDrawingActionText() { return Tr("Stützstellen in der Zeichnung bearbeiten"); }

QString DrawingDescription() {
  return Tr(
      "Zeichnung: Strg+Pfeil links und rechts wählen eine Stützstelle, die Pfeiltasten "
      "verschieben sie um 0.001 (mit Umschalt um 0.0001), Bild auf und ab die Spannung "
      "um 0.1, Entf entfernt sie.");
}

}  // namespace spektralyse
