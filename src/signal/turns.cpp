#include "turns.h"

#include <cmath>

#include "extended_sincos.h"

namespace spektralyse {

UnitPhasor PhasorOfTurns(long double x) {
  const long double fraction = x - std::nearbyint(x);  // exact: |fraction| <= 1/2
  UnitPhasor phasor;
  ExtendedSinCos(kTwoPi * fraction, phasor.im, phasor.re);
  return phasor;
}

}  // namespace spektralyse
