#include "accessibility_texts.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "translation.h"

namespace spektralyse {
namespace {

struct Spoken {
  const char* name;
  const char* description;
};

struct ControlText {
  const char* object_name;
  Spoken spoken;
};

constexpr ControlText kControlTexts[] = {
    {"PStuetz",
     {QT_TRANSLATE_NOOP("spektralyse", "Stützstellen für U ( t )"),
      QT_TRANSLATE_NOOP("spektralyse", "Eingabe der Stützstellen und Bedienknöpfe")}},
    {"Enstuetz",
     {QT_TRANSLATE_NOOP("spektralyse", "Zahl der Stützstellen"),
      QT_TRANSLATE_NOOP("spektralyse", "Anzahl der verwendeten Stützstellen, 2 bis 20")}},
    {"CBwahl",
     {QT_TRANSLATE_NOOP("spektralyse", "Wahl der Zeitfunktion U ( t )"),
      QT_TRANSLATE_NOOP("spektralyse", "Lädt eine der vorgegebenen Zeitfunktionen")}},
    {"CB_T",
     {QT_TRANSLATE_NOOP("spektralyse", "Periode T"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Periodendauer der periodischen Fortsetzung Up ( t ), 2 s bis 10 s")}},
    {"CB_fmax",
     {QT_TRANSLATE_NOOP("spektralyse", "f max"),
      QT_TRANSLATE_NOOP("spektralyse", "Obere Grenze der Frequenzachsen, 0.25 Hz bis 5 Hz")}},
    {"RGlinear",
     {QT_TRANSLATE_NOOP("spektralyse", "Maßstab des Betrags"),
      QT_TRANSLATE_NOOP("spektralyse", "Betrag der Spektren linear oder logarithmisch")}},
    {"SG_koeff",
     {QT_TRANSLATE_NOOP("spektralyse", "Tabelle der Fourier-Koeffizienten"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Realteil, Imaginärteil, Betrag und Winkel von C 0 bis C 15")}},
    {"Bstuetzreset",
     {QT_TRANSLATE_NOOP("spektralyse", "Alle Stützwerte zurücksetzen"),
      QT_TRANSLATE_NOOP("spektralyse", "Löscht nach einer Rückfrage alle Stützstellen")}},
    {"B_info_oben",
     {QT_TRANSLATE_NOOP("spektralyse", "Info oben"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Zeigt die Erläuterung der Formeln in der oberen Bildhälfte")}},
    {"Bhintergrund",
     {QT_TRANSLATE_NOOP("spektralyse", "Invertieren"),
      QT_TRANSLATE_NOOP("spektralyse", "Wechselt zwischen weißem und schwarzem Hintergrund")}},
    {"B_sw",
     {QT_TRANSLATE_NOOP("spektralyse", "Schwarz-Weiß umschalten"),
      QT_TRANSLATE_NOOP(
          "spektralyse",
          "Wechselt auf weißem Hintergrund zwischen farbiger und schwarz-weißer Darstellung")}},
    {"B_info_unten",
     {QT_TRANSLATE_NOOP("spektralyse", "Info unten"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Zeigt die Erläuterung der Formeln in der unteren Bildhälfte")}},
    {"Bstuetzende",
     {QT_TRANSLATE_NOOP("spektralyse", "Rechnen"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Prüft die Stützstellen und zeichnet Zeitfunktion und Spektren")}},
    {"B_koeff",
     {QT_TRANSLATE_NOOP("spektralyse", "Koeffiziententabelle ein/aus"),
      QT_TRANSLATE_NOOP("spektralyse",
                        "Zeigt oder verbirgt die Tabelle der Fourier-Koeffizienten")}},
    {"Bdruck",
     {QT_TRANSLATE_NOOP("spektralyse", "Bitmap"),
      QT_TRANSLATE_NOOP("spektralyse", "Speichert den Bildschirm als nummerierte Bitmap-Datei")}},
    {"Bende",
     {QT_TRANSLATE_NOOP("spektralyse", "Beenden"),
      QT_TRANSLATE_NOOP("spektralyse", "Beendet das Programm nach einer Rückfrage")}},
};

constexpr Spoken kScaleItems[] = {
    {QT_TRANSLATE_NOOP("spektralyse", "linear"),
     QT_TRANSLATE_NOOP("spektralyse", "Betrag linear von 0 bis 1")},
    {QT_TRANSLATE_NOOP("spektralyse", "logarithmisch"),
     QT_TRANSLATE_NOOP("spektralyse", "Betrag logarithmisch von -60 dB bis 0 dB")},
};

SpokenText Translated(const Spoken& spoken) { return {Tr(spoken.name), Tr(spoken.description)}; }

}  // namespace

QStringList SpokenControlNames() {
  QStringList names;
  for (const ControlText& text : kControlTexts) names << QString::fromLatin1(text.object_name);
  return names;
}

SpokenText SpokenTextOf(const QString& object_name) {
  const auto found = std::find_if(
      std::begin(kControlTexts), std::end(kControlTexts),
      [&](const ControlText& text) { return object_name == QLatin1String(text.object_name); });
  if (found == std::end(kControlTexts)) return {};
  return Translated(found->spoken);
}

SpokenText SpokenTimeEdit(int k) {
  return {QStringLiteral("t %1").arg(k),
          Tr("Zeit der Stützstelle %1 in Sekunden, -1 bis +1").arg(k)};
}

SpokenText SpokenVoltageEdit(int k) {
  return {QStringLiteral("u %1").arg(k),
          Tr("Spannung der Stützstelle %1 in Volt, -1 bis +1").arg(k)};
}

SpokenText SpokenScaleItem(int item) {
  assert(item >= 0 && item < static_cast<int>(std::size(kScaleItems)));
  return Translated(kScaleItems[item]);
}

}  // namespace spektralyse
