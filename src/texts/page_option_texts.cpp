#include "page_option_texts.h"

#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

string PageOptionsHelp() {
  return TrText(
      "Eine Seite der Fourier-Werkstatt:\n"
      "  --page NAME         die Seite, wie sie unten steht\n"
      "  --set NAME=WERT     ein Parameter der Seite (mehrmals möglich)\n"
      "  --page-png DATEI    die Seite als Bild\n"
      "  --page-svg DATEI    dieselbe als Vektorgrafik\n"
      "  --page-csv DATEI    ihre Kurven über der Zeit als CSV\n"
      "  --page-spectrum-csv DATEI\n"
      "                      ihre Zahlen über der Frequenz als CSV\n"
      "  --page-readouts DATEI\n"
      "                      ihre Zahlen als CSV (name,value,unit)\n");
}

string PageListHeading() { return TrText("Die Seiten und ihre Parameter (--set):"); }

string NoPageParametersHelp() { return TrText("keine Parameter"); }

string UnknownPageMessage(std::string_view name, std::string_view known) {
  return WithValues(TrText("Die Werkstatt hat keine Seite \"%1\" (--page); sie hat %2."),
                    {name, known});
}

string SetWithoutNameMessage(std::string_view value) {
  return WithValues(TrText("--set erwartet NAME=WERT, nicht \"%1\"."), {value});
}

string PageOptionWithoutPageMessage(std::string_view option) {
  return WithValues(
      TrText("%1 gehört zu einer Seite der Werkstatt: bitte --page NAME dazu angeben."), {option});
}

string PageWithoutOutputMessage() {
  return TrText(
      "--page allein schreibt nichts: bitte --page-png, --page-svg, --page-csv, "
      "--page-spectrum-csv oder --page-readouts dazu angeben.");
}

string PageHasNoNumbersMessage(std::string_view page, std::string_view option) {
  return WithValues(TrText("Die Werkstatt-Seite %1 hat keine Zahlen für %2."), {page, option});
}

}  // namespace spektralyse
