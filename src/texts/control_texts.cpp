#include "control_texts.h"

#include <algorithm>
#include <iterator>

#include "text_lookup.h"

namespace spektralyse {
namespace {

struct NamedText {
  std::string_view object_name;
  const char* text;
};

constexpr NamedText kControlTexts[] = {
    {"Label3", TextToTranslate("Stützstellen für U ( t )")},
    {"Label18", TextToTranslate("t / s")},
    {"Label19", TextToTranslate("U ( t ) / V")},
    {"Bstuetzreset", TextToTranslate("Alle Stützwerte zurücksetzen")},
    {"Label44", TextToTranslate("Zahl der Stützstellen :")},
    {"Label45", TextToTranslate("Wahl der Zeitfunktion  U ( t )")},
    {"B_info_oben", TextToTranslate("Info oben")},
    {"Bhintergrund", TextToTranslate("Invertieren")},
    {"B_info_unten", TextToTranslate("Info unten")},
    {"Bstuetzende", TextToTranslate("Rechnen")},
    {"Bdruck", TextToTranslate("Bitmap ")},
    {"Bende", TextToTranslate("Beenden")},
};

// "LabelT12" -> 12; 0 where the rest is no point's number.
int PointOf(std::string_view rest) {
  int k = 0;
  for (const char c : rest) {
    if (c < '0' || c > '9' || k > 20) return 0;
    k = 10 * k + (c - '0');
  }
  return k >= 1 && k <= 20 ? k : 0;
}

}  // namespace

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string ControlText(std::string_view object_name) {
  // The labels before the edits are notation, the same in every language;
  // the first one has a blank more.
  if (object_name.starts_with("LabelT")) {
    const int k = PointOf(object_name.substr(6));
    if (k == 1) return "t 1 = ";
    return k > 0 ? "t " + std::to_string(k) + " =" : "";
  }
  if (object_name.starts_with("LabelU")) {
    const int k = PointOf(object_name.substr(6));
    return k > 0 ? "u " + std::to_string(k) + " =" : "";
  }
  const auto found =
      std::find_if(std::begin(kControlTexts), std::end(kControlTexts),
                   [&](const NamedText& named) { return named.object_name == object_name; });
  return found == std::end(kControlTexts) ? std::string() : TrText(found->text);
}

string TableHeaderText(int column) {
  // The blanks place the texts inside the columns of the proportional font.
  switch (column) {
    case 0:
      return "       N";
    case 1:
      return TrText("                Realteil   { C_N }");
    case 2:
      return TrText("            Imaginärteil   { C_N }");
    case 3:
      return TrText("                  Betrag   { C_N }");
    case 4:
      return TrText("                Winkel   { C_N } / °");
  }
  return {};
}

string TableRowText(int n) { return std::string(n < 10 ? 7 : 5, ' ') + std::to_string(n); }

string ErrorCaptionText() { return TrText("Fehler"); }
string WarningCaptionText() { return TrText("Warnung"); }
string InformationCaptionText() { return TrText("Informationen"); }
string ConfirmationCaptionText() { return TrText("Bestätigen"); }
string OkButtonLabel() { return TrText("OK"); }
string CancelButtonLabel() { return TrText("Abbrechen"); }

string SaveChoiceText() {
  return TrText("OK: die Übung speichern (als Download).\rAbbrechen: nicht speichern.");
}

string DiscardChoiceText() {
  return TrText("Die Änderungen verwerfen?\rOK: verwerfen. Abbrechen: nichts tun.");
}

string MenuButtonText() { return TrText("Menü"); }

}  // namespace spektralyse
