#include "editing_texts.h"

#include "translation.h"

namespace spektralyse {

QString DrawingDescription() {
  return Tr(
      "Zeichnung: Strg+Pfeil links und rechts wählen eine Stützstelle, die Pfeiltasten "
      "verschieben sie um 0.001 (mit Umschalt um 0.0001), Bild auf und ab die Spannung "
      "um 0.1, Entf entfernt sie.");
}

}  // namespace spektralyse
