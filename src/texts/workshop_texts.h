#pragma once

// The German texts of the Fourier workshop's window: its controls and what
// a screen reader says for them. What its pages draw is in
// workshop_drawing_texts.h.

#include <QString>
#include <QStringList>

#include "workshop_drawing_texts.h"
#include "workshop_view.h"

namespace spektralyse {

// The window.
QString WorkshopWindowTitle();                    // "Fourier-Werkstatt"
QString WorkshopPageName(WorkshopPage page);      // the tab of a page
QString OrderLabel();                             // before N's slider
QString HarmonicLabel();                          // before the harmonic's spin box
QString NoHarmonicText();                         // the spin box's "keine"
QString LinePeriodLabel();                        // before T's slider
QString LinePeriodValueText(long double period);  // "12.50 s"
QString PlayButtonText(bool playing);             // "Abspielen" or "Anhalten"
QString LinesTimesPeriodText();                   // the radio button of T |C_n|
QString LinesAloneText();                         // the radio button of |C_n|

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
