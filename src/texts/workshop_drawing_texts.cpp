#include "workshop_drawing_texts.h"

#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string WorkshopPageTitle(WorkshopPage page) {
  switch (page) {
    case WorkshopPage::kSeriesToIntegral:
      return TrText("VON DER REIHE ZUM INTEGRAL:  T · |C_n|  BEI  f = n / T  UND  |U(f)|");
    case WorkshopPage::kEnergy:
      return TrText("ENERGIE UND BANDBREITE:  |U(f)|²  MIT DEN BÄNDERN  B90  UND  B99");
    case WorkshopPage::kPartialSums:
      break;
  }
  return TrText(
      "TEILSUMMEN:  Up(t)  UND  s_N(t) = Summe über |n| <= N von C_n exp(j 2 pi n t / T)");
}

string PulseNotReadyText() {
  return TrText(
      "Die Stützstellen bilden gerade keine gültige Zeitfunktion. Die Werkstatt "
      "zeichnet wieder, sobald sie die Regeln von »Rechnen« erfüllen.");
}

string OrderReadout(int order, std::string_view period) {
  return WithValues(TrText("N = %1      T = %2 s"), {std::to_string(order), period});
}

string PowerReadout(std::string_view power, std::string_view share, std::string_view overshoot,
                    OvershootSide side) {
  string overshoot_text;
  switch (side) {
    case OvershootSide::kAbove:
      overshoot_text = TrText("Überschwingen: %1 % nach oben");
      break;
    case OvershootSide::kBelow:
      overshoot_text = TrText("Überschwingen: %1 % nach unten");
      break;
    case OvershootSide::kBoth:
      overshoot_text = TrText("Überschwingen: %1 % nach oben und unten");
      break;
    case OvershootSide::kNone:
      overshoot_text = TrText("Überschwingen: %1 %");
      break;
  }
  return WithValues(TrText("Leistung P = E / T = %1 V²      Anteil in s_N: %2 %      %3"),
                    {power, share, WithValues(overshoot_text, {overshoot})});
}

string HarmonicReadout(int n, std::string_view coefficient, std::string_view magnitude) {
  return WithValues(TrText("Harmonische n = %1 allein:  C_n = %2 V,  |C_n| = %3 V"),
                    {std::to_string(n), coefficient, magnitude});
}

string HarmonicLegend(int n) {
  return WithValues(TrText("Harmonische n = %1"), {std::to_string(n)});
}

string StripCaption() {
  return TrText("|C_n| für n = 0 ... 200 (in der Teilsumme bis n = N hervorgehoben)");
}

string LinePeriodReadout(std::string_view period, std::string_view spacing) {
  return WithValues(TrText("T = %1 s      Linienabstand 1 / T = %2 Hz"), {period, spacing});
}

string LineModeReadout(bool times_period) {
  return times_period ? TrText("Linien: T · |C_n| = |U(n / T)|, sie liegen auf |U(f)|")
                      : TrText("Linien: |C_n| = |U(n / T)| / T (mal 1 s), sie schrumpfen mit T");
}

string LineLegend(bool times_period) {
  return times_period ? TrText("T |C_n|  bei  f = n / T") : TrText("|C_n|  bei  f = n / T");
}

string EnergyReadout(std::string_view energy, std::string_view duration, std::string_view product) {
  return WithValues(TrText("Energie E = %1 V²s      Dauer D = %2 s      D · B99 = %3"),
                    {energy, duration, product});
}

string BandwidthReadout(std::string_view narrow, std::string_view wide) {
  return WithValues(TrText("Bandbreite B90 = %1 Hz (90 % der Energie)      B99 = %2 Hz (99 %)"),
                    {narrow, wide});
}

string WorkshopHelpText() {
  return TrText(
      "Fourier-Werkstatt:\n"
      "  --workshop-png DATEI\n"
      "                      ihre drei Seiten untereinander als Bild\n"
      "  --workshop-svg DATEI\n"
      "                      dieselben als Vektorgrafik\n"
      "  --partial-sum N     Ordnung N der Teilsumme, 0 ... 200 (ohne Angabe 10)\n"
      "  --workshop-period S\n"
      "                      Periode T der Linien, 2 ... 200 s (ohne Angabe die gewählte\n"
      "                      Periode, sonst 10)\n"
      "  --readouts DATEI    ihre Zahlen als CSV (name,value,unit): Energie, Dauer,\n"
      "                      B90, B99 und, mit einer Periode, Leistung, ihr Anteil in der\n"
      "                      Teilsumme und das Überschwingen (das größere und das über\n"
      "                      und unter dem Bereich von Up)\n"
      "  --partial-sum-csv DATEI\n"
      "                      Up(t) und s_N(t) an 4001 Stellen einer Periode, als CSV\n"
      "                      (t_s,up_v,partial_v); nur mit einer Periode\n");
}

string AllowedPartialSumOrders() { return TrText("sind die ganzen Zahlen 0 bis 200"); }

string AllowedWorkshopPeriods() { return TrText("sind 2 bis 200 (Sekunden)"); }

string PartialSumCsvWithoutPeriodMessage() {
  return TrText(
      "Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode (--period).");
}

}  // namespace spektralyse
