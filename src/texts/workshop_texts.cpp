#include "workshop_texts.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "translation.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;
namespace {

struct Spoken {
  const char* object_name;
  const char* name;
  const char* description;
};

constexpr Spoken kSpokenControls[] = {
    {"Werkstatt_Seiten", QT_TRANSLATE_NOOP("spektralyse", "Seiten der Fourier-Werkstatt"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Teilsummen, von der Reihe zum Integral, Energie und Bandbreite")},
    {"Werkstatt_Teilsummen_Bild", QT_TRANSLATE_NOOP("spektralyse", "Bild der Teilsummen"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Up ( t ) über eine Periode, die Teilsumme s N ( t ) und die Beträge "
                       "der Koeffizienten; die Maus über den Beträgen zeigt eine Harmonische "
                       "allein")},
    {"Werkstatt_N_Regler", QT_TRANSLATE_NOOP("spektralyse", "Ordnung N der Teilsumme"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Höchste Harmonische der Teilsumme, 0 bis 200; die Pfeiltasten ändern "
                       "sie um eins")},
    {"Werkstatt_N_Feld", QT_TRANSLATE_NOOP("spektralyse", "Ordnung N als Zahl"),
     QT_TRANSLATE_NOOP("spektralyse", "Höchste Harmonische der Teilsumme, 0 bis 200")},
    {"Werkstatt_Harmonische", QT_TRANSLATE_NOOP("spektralyse", "Harmonische allein"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Zeichnet den Term der Harmonischen n allein über die Teilsumme; keine "
                       "schaltet ihn aus")},
    {"Werkstatt_Linien_Bild", QT_TRANSLATE_NOOP("spektralyse", "Bild der Linien und der Kurve"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Betrag der Spektraldichte | U ( f ) | und die Linien der Fourier-Reihe "
                       "bei n / T")},
    {"Werkstatt_T_Regler", QT_TRANSLATE_NOOP("spektralyse", "Periode T"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Periodendauer der Linien, von der Länge des Pulses (mindestens 2 s) bis "
                       "200 s, in logarithmischen Schritten")},
    {"Werkstatt_Abspielen", QT_TRANSLATE_NOOP("spektralyse", "T abspielen"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "Lässt T bis 200 s wachsen, so dass die Linien zur Kurve zusammenrücken, "
                       "oder hält an")},
    {"Werkstatt_T_mal_Cn", QT_TRANSLATE_NOOP("spektralyse", "Linien T mal Betrag C n"),
     QT_TRANSLATE_NOOP("spektralyse", "Die Linien T | C n |, die auf | U ( f ) | liegen")},
    {"Werkstatt_Cn", QT_TRANSLATE_NOOP("spektralyse", "Linien Betrag C n"),
     QT_TRANSLATE_NOOP("spektralyse", "Die Linien | C n |, die mit wachsendem T schrumpfen")},
    {"Werkstatt_Energie_Bild", QT_TRANSLATE_NOOP("spektralyse", "Bild der Energie"),
     QT_TRANSLATE_NOOP("spektralyse",
                       "| U ( f ) | Quadrat mit den Bändern B 90 und B 99, Energie, Dauer und "
                       "Bandbreiten")},
};

string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

QString WorkshopWindowTitle() { return Tr("Fourier-Werkstatt"); }

QString WorkshopPageName(WorkshopPage page) {
  switch (page) {
    case WorkshopPage::kSeriesToIntegral:
      return Tr("Von der Reihe zum Integral");
    case WorkshopPage::kEnergy:
      return Tr("Energie und Bandbreite");
    case WorkshopPage::kPartialSums:
      break;
  }
  return Tr("Teilsummen");
}

QString OrderLabel() { return Tr("Ordnung N:"); }

QString HarmonicLabel() { return Tr("Harmonische allein:"); }

QString NoHarmonicText() { return Tr("keine"); }

QString LinePeriodLabel() { return Tr("Periode T:"); }

QString LinePeriodValueText(long double period) {
  return Tr("%1 s").arg(static_cast<double>(period), 0, 'f', 2);
}

QString PlayButtonText(bool playing) { return playing ? Tr("Anhalten") : Tr("Abspielen"); }

QString LinesTimesPeriodText() { return Tr("T · |C_n| (fällt auf |U(f)|)"); }

QString LinesAloneText() { return Tr("|C_n| (schrumpft mit T)"); }

WorkshopSpokenText WorkshopSpokenTextOf(const QString& object_name) {
  const auto found =
      std::find_if(std::begin(kSpokenControls), std::end(kSpokenControls),
                   [&](const Spoken& spoken) { return object_name == spoken.object_name; });
  if (found == std::end(kSpokenControls)) return {};
  return {Tr(found->name), Tr(found->description)};
}

QStringList WorkshopSpokenControlNames() {
  QStringList names;
  for (const Spoken& spoken : kSpokenControls) names << QString::fromLatin1(spoken.object_name);
  return names;
}

string WorkshopPageTitle(WorkshopPage page) {
  switch (page) {
    case WorkshopPage::kSeriesToIntegral:
      return Utf8(Tr("VON DER REIHE ZUM INTEGRAL:  T · |C_n|  BEI  f = n / T  UND  |U(f)|"));
    case WorkshopPage::kEnergy:
      return Utf8(Tr("ENERGIE UND BANDBREITE:  |U(f)|²  MIT DEN BÄNDERN  B90  UND  B99"));
    case WorkshopPage::kPartialSums:
      break;
  }
  return Utf8(
      Tr("TEILSUMMEN:  Up(t)  UND  s_N(t) = Summe über |n| <= N von C_n exp(j 2 pi n t / T)"));
}

string PulseNotReadyText() {
  return Utf8(
      Tr("Die Stützstellen bilden gerade keine gültige Zeitfunktion. Die Werkstatt "
         "zeichnet wieder, sobald sie die Regeln von »Rechnen« erfüllen."));
}

string OrderReadout(int order, std::string_view period) {
  return Utf8(Tr("N = %1      T = %2 s").arg(order).arg(FromUtf8(period)));
}

string PowerReadout(std::string_view power, std::string_view share, std::string_view overshoot,
                    OvershootSide side) {
  QString overshoot_text;
  switch (side) {
    case OvershootSide::kAbove:
      overshoot_text = Tr("Überschwingen: %1 % nach oben");
      break;
    case OvershootSide::kBelow:
      overshoot_text = Tr("Überschwingen: %1 % nach unten");
      break;
    case OvershootSide::kBoth:
      overshoot_text = Tr("Überschwingen: %1 % nach oben und unten");
      break;
    case OvershootSide::kNone:
      overshoot_text = Tr("Überschwingen: %1 %");
      break;
  }
  return Utf8(Tr("Leistung P = E / T = %1 V²      Anteil in s_N: %2 %      %3")
                  .arg(FromUtf8(power), FromUtf8(share), overshoot_text.arg(FromUtf8(overshoot))));
}

string HarmonicReadout(int n, std::string_view coefficient, std::string_view magnitude) {
  return Utf8(Tr("Harmonische n = %1 allein:  C_n = %2 V,  |C_n| = %3 V")
                  .arg(n)
                  .arg(FromUtf8(coefficient), FromUtf8(magnitude)));
}

string HarmonicLegend(int n) { return Utf8(Tr("Harmonische n = %1").arg(n)); }

string StripCaption() {
  return Utf8(Tr("|C_n| für n = 0 ... 200 (in der Teilsumme bis n = N hervorgehoben)"));
}

string LinePeriodReadout(std::string_view period, std::string_view spacing) {
  return Utf8(
      Tr("T = %1 s      Linienabstand 1 / T = %2 Hz").arg(FromUtf8(period), FromUtf8(spacing)));
}

string LineModeReadout(bool times_period) {
  return Utf8(times_period ? Tr("Linien: T · |C_n| = |U(n / T)|, sie liegen auf |U(f)|")
                           : Tr("Linien: |C_n| = |U(n / T)| / T (mal 1 s), sie schrumpfen mit T"));
}

string LineLegend(bool times_period) {
  return Utf8(times_period ? Tr("T |C_n|  bei  f = n / T") : Tr("|C_n|  bei  f = n / T"));
}

string EnergyReadout(std::string_view energy, std::string_view duration, std::string_view product) {
  return Utf8(Tr("Energie E = %1 V²s      Dauer D = %2 s      D · B99 = %3")
                  .arg(FromUtf8(energy), FromUtf8(duration), FromUtf8(product)));
}

string BandwidthReadout(std::string_view narrow, std::string_view wide) {
  return Utf8(Tr("Bandbreite B90 = %1 Hz (90 % der Energie)      B99 = %2 Hz (99 %)")
                  .arg(FromUtf8(narrow), FromUtf8(wide)));
}

string WorkshopHelpText() {
  return Utf8(
      Tr("Fourier-Werkstatt:\n"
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
         "                      (t_s,up_v,partial_v); nur mit einer Periode\n"));
}

string AllowedPartialSumOrders() { return Utf8(Tr("sind die ganzen Zahlen 0 bis 200")); }

string AllowedWorkshopPeriods() { return Utf8(Tr("sind 2 bis 200 (Sekunden)")); }

string PartialSumCsvWithoutPeriodMessage() {
  return Utf8(
      Tr("Die Teilsumme als CSV (--partial-sum-csv) gibt es nur mit einer Periode (--period)."));
}

}  // namespace spektralyse
