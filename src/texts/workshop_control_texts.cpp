#include "workshop_control_texts.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "number_text.h"
#include "text_lookup.h"

namespace spektralyse {
namespace {

struct Spoken {
  const char* object_name;
  const char* name;
  const char* description;
};

constexpr Spoken kSpokenControls[] = {
    {"Werkstatt_Seiten", TextToTranslate("Seiten der Fourier-Werkstatt"),
     TextToTranslate("Teilsummen, von der Reihe zum Integral, Energie und Bandbreite")},
    {"Werkstatt_Teilsummen_Bild", TextToTranslate("Bild der Teilsummen"),
     TextToTranslate("Up ( t ) über eine Periode, die Teilsumme s N ( t ) und die Beträge "
                     "der Koeffizienten; die Maus über den Beträgen zeigt eine Harmonische "
                     "allein")},
    {"Werkstatt_N_Regler", TextToTranslate("Ordnung N der Teilsumme"),
     TextToTranslate("Höchste Harmonische der Teilsumme, 0 bis 200; die Pfeiltasten ändern "
                     "sie um eins")},
    {"Werkstatt_N_Feld", TextToTranslate("Ordnung N als Zahl"),
     TextToTranslate("Höchste Harmonische der Teilsumme, 0 bis 200")},
    {"Werkstatt_Harmonische", TextToTranslate("Harmonische allein"),
     TextToTranslate("Zeichnet den Term der Harmonischen n allein über die Teilsumme; keine "
                     "schaltet ihn aus")},
    {"Werkstatt_Linien_Bild", TextToTranslate("Bild der Linien und der Kurve"),
     TextToTranslate("Betrag der Spektraldichte | U ( f ) | und die Linien der Fourier-Reihe "
                     "bei n / T")},
    {"Werkstatt_T_Regler", TextToTranslate("Periode T"),
     TextToTranslate("Periodendauer der Linien, von der Länge des Pulses (mindestens 2 s) bis "
                     "200 s, in logarithmischen Schritten")},
    {"Werkstatt_Abspielen", TextToTranslate("T abspielen"),
     TextToTranslate("Lässt T bis 200 s wachsen, so dass die Linien zur Kurve zusammenrücken, "
                     "oder hält an")},
    {"Werkstatt_T_mal_Cn", TextToTranslate("Linien T mal Betrag C n"),
     TextToTranslate("Die Linien T | C n |, die auf | U ( f ) | liegen")},
    {"Werkstatt_Cn", TextToTranslate("Linien Betrag C n"),
     TextToTranslate("Die Linien | C n |, die mit wachsendem T schrumpfen")},
    {"Werkstatt_Energie_Bild", TextToTranslate("Bild der Energie"),
     TextToTranslate("| U ( f ) | Quadrat mit den Bändern B 90 und B 99, Energie, Dauer und "
                     "Bandbreiten")},
};

// The browser's page shows every page in one picture and closes the
// workshop with a button of its own.
constexpr Spoken kPageSpokenControls[] = {
    {"Werkstatt_Bild", TextToTranslate("Bild der Werkstatt"),
     TextToTranslate("Das Bild der gewählten Seite der Fourier-Werkstatt")},
    {"Werkstatt_Schliessen", TextToTranslate("Schließen"),
     TextToTranslate("Schließt die Fourier-Werkstatt (Esc)")},
};

}  // namespace

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string WorkshopTitle() { return TrText("Fourier-Werkstatt"); }

string WorkshopTab(WorkshopPage page) {
  switch (page) {
    case WorkshopPage::kSeriesToIntegral:
      return TrText("Von der Reihe zum Integral");
    case WorkshopPage::kEnergy:
      return TrText("Energie und Bandbreite");
    case WorkshopPage::kPartialSums:
      break;
  }
  return TrText("Teilsummen");
}

string WorkshopOrderLabel() { return TrText("Ordnung N:"); }

string WorkshopHarmonicLabel() { return TrText("Harmonische allein:"); }

string WorkshopNoHarmonic() { return TrText("keine"); }

string WorkshopPeriodLabel() { return TrText("Periode T:"); }

string WorkshopPeriodValue(long double period) {
  // Two decimals of the value as a double, as the slider's label always had.
  return WithValues(TrText("%1 s"), {FormatFixed(static_cast<double>(period), 0, 2)});
}

string WorkshopPlayText(bool playing) { return playing ? TrText("Anhalten") : TrText("Abspielen"); }

string WorkshopLinesTimesPeriod() { return TrText("T · |C_n| (fällt auf |U(f)|)"); }

string WorkshopValueRefusal(std::string_view typed, int from, int to) {
  return WithValues(TrText("Ihre Eingabe »%1« ist keine ganze Zahl von %2 bis %3."),
                    {typed, std::to_string(from), std::to_string(to)});
}

string WorkshopLinesAlone() { return TrText("|C_n| (schrumpft mit T)"); }

WorkshopSpoken WorkshopSpokenOf(std::string_view object_name) {
  for (const auto& table :
       {std::span<const Spoken>(kSpokenControls), std::span<const Spoken>(kPageSpokenControls)}) {
    for (const Spoken& spoken : table) {
      if (object_name == spoken.object_name) {
        return {TrText(spoken.name), TrText(spoken.description)};
      }
    }
  }
  return {};
}

std::vector<string> WorkshopSpokenNames() {
  std::vector<string> names;
  for (const Spoken& spoken : kSpokenControls) names.emplace_back(spoken.object_name);
  return names;
}

std::vector<string> WorkshopPageSpokenNames() {
  std::vector<string> names;
  for (const Spoken& spoken : kPageSpokenControls) names.emplace_back(spoken.object_name);
  return names;
}

}  // namespace spektralyse
