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

}  // namespace spektralyse
