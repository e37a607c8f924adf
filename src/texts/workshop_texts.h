#pragma once

// The German texts of the Fourier workshop's window: its controls and what
// a screen reader says for them. What its pages draw is in
// workshop_drawing_texts.h.

#include <QString>
#include <QStringList>

#include "workshop_drawing_texts.h"
#include "workshop_view.h"

namespace spektralyse {

QString WorkshopWindowTitle();  // "Fourier-Werkstatt"

// What a screen reader says for the controls, by object name; empty for
// another name.
struct WorkshopSpokenText {
  QString name;
  QString description;
};
WorkshopSpokenText WorkshopSpokenTextOf(const QString& object_name);
// The object names of every control with a spoken text.
QStringList WorkshopSpokenControlNames();

}  // namespace spektralyse
