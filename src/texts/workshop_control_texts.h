#pragma once

// The texts of the Fourier workshop's controls (UTF-8), for its window and
// the web page's view of it: the title, the pages' tabs, the labels of N,
// the harmonic and T, the play button, the lines' modes, and what a screen
// reader says for each control by object name ("Werkstatt_N_Regler", ...).

#include <string>
#include <string_view>
#include <vector>

#include "workshop_view.h"

namespace spektralyse {

std::string WorkshopTitle();  // "Fourier-Werkstatt"
std::string WorkshopTab(WorkshopPage page);
std::string WorkshopOrderLabel();
std::string WorkshopHarmonicLabel();
std::string WorkshopNoHarmonic();  // the harmonic's "keine"
std::string WorkshopPeriodLabel();
std::string WorkshopPeriodValue(long double period);  // "12.50 s"
std::string WorkshopPlayText(bool playing);           // "Abspielen" or "Anhalten"
std::string WorkshopLinesTimesPeriod();               // the mode T |C_n|
std::string WorkshopLinesAlone();                     // the mode |C_n|

struct WorkshopSpoken {
  std::string name;
  std::string description;
};
// Empty for a name of no control.
WorkshopSpoken WorkshopSpokenOf(std::string_view object_name);
std::vector<std::string> WorkshopSpokenNames();
// Those of the browser's page alone: its one picture and its close button.
std::vector<std::string> WorkshopPageSpokenNames();

// A value typed into a control of the workshop that is no whole number of
// its range: "Ihre Eingabe »-5« ist keine ganze Zahl von 0 bis 200."
std::string WorkshopValueRefusal(std::string_view typed, int from, int to);

}  // namespace spektralyse
