#include "canvas_texts.h"

#include "text_lookup.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;
string TitleBandText() {
  // The blanks move the second part over the spectral plots.
  return TrText(
      "EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN                        "
      "            SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL");
}

string PeriodicPlotCaption() { return TrText("PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)"); }

string PeriodLabel() { return TrText("PERIODENDAUER T ="); }

string FundamentalFrequencyLabel() { return TrText("GRUNDFREQUENZ = "); }

string FrequencyRangeLabel() { return TrText("MAX.-FREQUENZ"); }

string VoltageRangeLabel() { return TrText("Dargestellter Bereich : U min ="); }

}  // namespace spektralyse
