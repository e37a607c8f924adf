#include "info_text.h"

namespace spektralyse {

const std::string& InfoText() {
  // The fraction bars "---" line up with the "1" above and the "T" below
  // only in a proportional font where a blank is about half a digit wide.
  static const std::string text =
      "Aus dem EINMALIGEN SIGNAL  U ( t )  lässt sich die zugehörige  KONTINUIERLICHE "
      "SPEKTRALDICHTE-FUNKTION   U ( f )\r"
      "mit Hilfe des  FOURIER-INTEGRALS   berechnen:\r"
      "\r"
      "                        U ( f ) = Integral { von t = -oo bis t = +oo } über [ U ( t ) · "
      "exp (- j 2·pi·f·t ) ] dt                       [ 1 ]\r"
      "\r"
      "\r"
      "Bildet man aus U ( t  ) das PERIODISCHE SIGNAL  Up ( t )   [  Periodendauer T = 1 / f1  ] "
      ", kann man die\r"
      "zugehörigen KOMPLEXEN FOURIER-KOEFFIZIENTEN  C_n   des  DISKRETEN LINIENSPEKTRUMS  wie "
      "folgt berechnen:\r"
      "                                    1\r"
      "                        C_n = ---  ·  Integral { von t = -T/2 bis t = +T/2 } über [ Up ( "
      "t ) · exp (- j 2·pi·n·f1·t ) ] dt      [ 2 ]\r"
      "                                    T\r"
      "\r"
      "Nach dem Grenzübergang  T -> oo  findet man durch den Vergleich von  [ 1 , 2 ]  die "
      "Rechenvorschrift zur Ermittlung\r"
      "der komplexen Fourier-Koeffizienten  C_n  des periodischen Signals  Up ( t )  [  "
      "Grundfrequenz  f1 = 1 / T  ]\r"
      "aus der Spektraldichte-Funktion  U ( f ) des einmaligen Signals  U ( t ):\r"
      "                                                                              1\r"
      "                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )      "
      "                                                           [ 3 ]\r"
      "                                                                              T";
  return text;
}

}  // namespace spektralyse
