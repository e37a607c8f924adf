#include "accessibility_texts.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "text_lookup.h"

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
     {TextToTranslate("Stützstellen für U ( t )"),
      TextToTranslate("Eingabe der Stützstellen und Bedienknöpfe")}},
    {"Enstuetz",
     {TextToTranslate("Zahl der Stützstellen"),
      TextToTranslate("Anzahl der verwendeten Stützstellen, 2 bis 20")}},
    {"CBwahl",
     {TextToTranslate("Wahl der Zeitfunktion U ( t )"),
      TextToTranslate("Lädt eine der vorgegebenen Zeitfunktionen")}},
    {"CB_T",
     {TextToTranslate("Periode T"),
      TextToTranslate("Periodendauer der periodischen Fortsetzung Up ( t ), 2 s bis 10 s")}},
    {"CB_fmax",
     {TextToTranslate("f max"),
      TextToTranslate("Obere Grenze der Frequenzachsen, 0.25 Hz bis 5 Hz")}},
    {"RGlinear",
     {TextToTranslate("Maßstab des Betrags"),
      TextToTranslate("Betrag der Spektren linear oder logarithmisch")}},
    {"SG_koeff",
     {TextToTranslate("Tabelle der Fourier-Koeffizienten"),
      TextToTranslate("Realteil, Imaginärteil, Betrag und Winkel von C 0 bis C 15")}},
    {"Bstuetzreset",
     {TextToTranslate("Alle Stützwerte zurücksetzen"),
      TextToTranslate("Löscht nach einer Rückfrage alle Stützstellen")}},
    {"B_info_oben",
     {TextToTranslate("Info oben"),
      TextToTranslate("Zeigt die Erläuterung der Formeln in der oberen Bildhälfte")}},
    {"Bhintergrund",
     {TextToTranslate("Invertieren"),
      TextToTranslate("Wechselt zwischen weißem und schwarzem Hintergrund")}},
    {"B_sw",
     {TextToTranslate("Schwarz-Weiß umschalten"),
      TextToTranslate(
          "Wechselt auf weißem Hintergrund zwischen farbiger und schwarz-weißer Darstellung")}},
    {"B_info_unten",
     {TextToTranslate("Info unten"),
      TextToTranslate("Zeigt die Erläuterung der Formeln in der unteren Bildhälfte")}},
    {"Bstuetzende",
     {TextToTranslate("Rechnen"),
      TextToTranslate("Prüft die Stützstellen und zeichnet Zeitfunktion und Spektren")}},
    {"B_koeff",
     {TextToTranslate("Koeffiziententabelle ein/aus"),
      TextToTranslate("Zeigt oder verbirgt die Tabelle der Fourier-Koeffizienten")}},
    {"Bdruck",
     {TextToTranslate("Bitmap"),
      TextToTranslate("Speichert den Bildschirm als nummerierte Bitmap-Datei")}},
    {"Bende",
     {TextToTranslate("Beenden"), TextToTranslate("Beendet das Programm nach einer Rückfrage")}},
};

constexpr Spoken kScaleItems[] = {
    {TextToTranslate("linear"), TextToTranslate("Betrag linear von 0 bis 1")},
    {TextToTranslate("logarithmisch"), TextToTranslate("Betrag logarithmisch von -60 dB bis 0 dB")},
};

constexpr Spoken kDrawing = {
    TextToTranslate("Zeichnung von U ( t ) und seinen Spektren"),
    TextToTranslate("Strg und Pfeil links oder rechts wählen eine Stützstelle, die Pfeiltasten "
                    "verschieben sie, Bild auf und ab ändern ihre Spannung um 0.1, Entf löscht "
                    "sie; die Kontextmenütaste öffnet das Menü")};

SpokenText Translated(const Spoken& spoken) {
  return {TrText(spoken.name), TrText(spoken.description)};
}

}  // namespace

std::vector<std::string> SpokenControlNames() {
  std::vector<std::string> names;
  for (const ControlText& text : kControlTexts) names.emplace_back(text.object_name);
  return names;
}

SpokenText SpokenTextOf(std::string_view object_name) {
  const auto found =
      std::find_if(std::begin(kControlTexts), std::end(kControlTexts),
                   [&](const ControlText& text) { return object_name == text.object_name; });
  if (found == std::end(kControlTexts)) return {};
  return Translated(found->spoken);
}

SpokenText SpokenTimeEdit(int k) {
  const std::string number = std::to_string(k);
  return {"t " + number,
          WithValues(TrText("Zeit der Stützstelle %1 in Sekunden, -1 bis +1"), {number})};
}

SpokenText SpokenVoltageEdit(int k) {
  const std::string number = std::to_string(k);
  return {"u " + number,
          WithValues(TrText("Spannung der Stützstelle %1 in Volt, -1 bis +1"), {number})};
}

SpokenText SpokenScaleItem(int item) {
  assert(item >= 0 && item < static_cast<int>(std::size(kScaleItems)));
  return Translated(kScaleItems[item]);
}

SpokenText SpokenDrawing() { return Translated(kDrawing); }

}  // namespace spektralyse
