#include "canvas_texts.h"

#include <QCoreApplication>

namespace spektralyse {
namespace {

std::string Tr(const char* text) {
  return QCoreApplication::translate("spektralyse", text).toStdString();
}

}  // namespace

std::string TitleBandText() {
  // The blanks move the second part over the spectral plots.
  return Tr(
      "EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN                        "
      "            SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL");
}

std::string PeriodicPlotCaption() { return Tr("PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)"); }

std::string PeriodLabel() { return Tr("PERIODENDAUER T ="); }

std::string FundamentalFrequencyLabel() { return Tr("GRUNDFREQUENZ = "); }

std::string FrequencyRangeLabel() { return Tr("MAX.-FREQUENZ"); }

std::string VoltageRangeLabel() { return Tr("Dargestellter Bereich : U min ="); }

}  // namespace spektralyse
