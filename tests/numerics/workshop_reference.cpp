#include "workshop_reference.h"

namespace spektralyse {
namespace {

Quad Absolute(Quad x) { return x < 0 ? -x : x; }

}  // namespace

Quad QuadPi() {
  // The root of sin near 3.14, by Newton's method: x - sin(x) / cos(x).
  static const Quad pi = [] {
    Quad x = 3.14159265358979323846L;
    for (int i = 0; i < 4; ++i) x -= QuadSin(x) / QuadCos(x);
    return x;
  }();
  return pi;
}

QuadComplex QuadSpectralDensity(const PreparedSignal& signal, Quad omega) {
  QuadComplex sum;
  for (int i = 1; i < signal.count; ++i) {
    const Quad t1 = signal.t_calc[i];
    const Quad t2 = signal.t_calc[i + 1];
    if (t1 == t2) continue;
    const Quad u1 = signal.u[i];
    const Quad u2 = signal.u[i + 1];
    if (omega == 0) {
      // The program takes the area on the entered times.
      sum.re += (u1 + u2) * (Quad(signal.t[i + 1]) - Quad(signal.t[i])) / 2;
      continue;
    }
    const Quad b = (u2 - u1) / (t2 - t1);
    const Quad a = u1 - b * t1;
    const Quad s1 = QuadSin(omega * t1), s2 = QuadSin(omega * t2);
    const Quad c1 = QuadCos(omega * t1), c2 = QuadCos(omega * t2);
    sum.re += (s2 - s1) * (a / omega) +
              ((c2 - c1) + s2 * (omega * t2) - s1 * (omega * t1)) * (b / (omega * omega));
    sum.im += (c2 - c1) * (a / omega) +
              ((s1 - s2) + c2 * (omega * t2) - c1 * (omega * t1)) * (b / (omega * omega));
  }
  return sum;
}

std::vector<QuadComplex> QuadCoefficients(const PreparedSignal& signal, Quad period, int order) {
  std::vector<QuadComplex> coefficients;
  for (int n = 0; n <= order; ++n) {
    const QuadComplex u = QuadSpectralDensity(signal, 2 * QuadPi() * n / period);
    coefficients.push_back({u.re / period, u.im / period});
  }
  return coefficients;
}

QuadPartialSum QuadPartialSumAt(const std::vector<QuadComplex>& coefficients, Quad period, Quad t) {
  const Quad rate = 2 * QuadPi() / period;
  const Quad theta = rate * t;
  const Quad z_re = QuadCos(theta), z_im = QuadSin(theta);
  Quad p_re = 1, p_im = 0;  // exp(j n theta), by rotation: 200 steps cost nothing at 113 bits
  QuadPartialSum sum;
  sum.value = coefficients[0].re;
  for (std::size_t n = 1; n < coefficients.size(); ++n) {
    const Quad next = p_re * z_re - p_im * z_im;
    p_im = p_re * z_im + p_im * z_re;
    p_re = next;
    const Quad re = coefficients[n].re * p_re - coefficients[n].im * p_im;
    const Quad im = coefficients[n].re * p_im + coefficients[n].im * p_re;
    const Quad k = rate * Quad(static_cast<int>(n));
    sum.value += 2 * re;
    sum.slope -= 2 * k * im;
    sum.curvature -= 2 * k * k * re;
  }
  return sum;
}

Quad QuadEnergy(const PreparedSignal& signal) {
  // The integral of (u1 + (u2 - u1) s)^2 d ds over s in [0, 1].
  Quad energy = 0;
  for (int i = 1; i < signal.count; ++i) {
    const Quad d = Quad(signal.t[i + 1]) - Quad(signal.t[i]);
    const Quad u1 = signal.u[i];
    const Quad du = Quad(signal.u[i + 1]) - u1;
    energy += d * (u1 * u1 + u1 * du + du * du / 3);
  }
  return energy;
}

long double RelativeError(long double value, Quad reference) {
  const Quad difference = Absolute(Quad(value) - reference);
  return static_cast<long double>(reference == 0 ? difference : difference / Absolute(reference));
}

}  // namespace spektralyse
