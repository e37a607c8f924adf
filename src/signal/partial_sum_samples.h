#pragma once

// The partial sum s_N at many equally spaced times, fast enough for the
// workshop to redraw it at four samples per pixel column on every frame.

#include <complex>
#include <span>
#include <vector>

#include "fourier_series.h"

namespace spektralyse {

// Sample: values[k] = s_N(first_time + k step) (V), k = 0 ... values.size() - 1.
//
// Direct summation needs N products per sample (nearly a million for 4800
// samples at N = 200). The extended type's arithmetic cannot do that in the
// time of a frame here, so the products run in double, blocked so that they
// form independent rows the compiler can vectorise. The samples are split
// into blocks of 64; the in-block rotations exp(j n r phi) come from
// extended sine-and-cosine pairs and exact rotations, rounded to double
// once; the block's anchors 2 C_n exp(j n theta_0) are the powers of
// exp(j theta_0), taken in extended precision and rounded, formed in double
// by repeated rotation, so that a drag, which changes every C_n, costs no
// extended arithmetic per order where that arithmetic is emulated (the
// browser's binary128). Each sample is then C_0 + sum over n of
// Re(2 C_n e^{j n theta_0} e^{j n r phi}), summed in runs of 16 orders whose
// subtotals are added at the end.
//
// Error, with u = 2^-53 and to first order: a rounded phasor is off by at
// most sqrt(2) u, and a product of complex doubles by sqrt(5) u of its
// size (Brent, Percival and Zimmermann), so the n-th power is off by at most
// (sqrt(2) + sqrt(5)) n u < 3.7 n u and the anchor, after its product with
// 2 C_n rounded, by 3.7 (n + 1) u of 2 |C_n|. The products with the
// rotations, their difference and the sums add (16 + 13 + 6) u of the sum
// of the terms' sizes as before, so
// |error| <= (35 + 3.7 (N + 1)) u * sum over n of 2 |C_n|
// (SampleErrorFactor): below 1e-13 * that sum at N = 200, 3e-12 V while
// the |C_n| sum to less than 25 V; random pulses within +-1 V sum to 1.3 V
// on average at N = 200, 4.5 V at most in 6000. A pixel is 1e-3 V or more.
//
// A sampler keeps its tables (200 KB at N = 200) between calls, so that a
// window drawing every frame neither allocates nor faults in fresh pages and
// computes the in-block rotations only when N or step / T change;
// SamplePartialSum below is the same for a single use.
class PartialSumSampler {
 public:
  void Sample(const FourierSeries& series, long double first_time, long double step,
              std::span<double> values);

 private:
  // exp(j n r phi) for n = 1 ... N, r = 0 ... 63; they depend only on N and
  // step / T, so successive frames of one view share them.
  std::vector<double> rotation_re_;
  std::vector<double> rotation_im_;
  int rotation_order_ = -1;
  long double rotation_step_turns_ = 0.0L;
  std::vector<std::complex<double>> twice_coefficients_;  // 2 C_n for n = 1 ... N
  std::vector<double> anchor_re_;  // 2 C_n exp(j n theta_0) for n = 1 ... N
  std::vector<double> anchor_im_;
};

// The factor of the bound above: |error| <= SampleErrorFactor(N) * sum over
// n of 2 |C_n|.
long double SampleErrorFactor(int order);

void SamplePartialSum(const FourierSeries& series, long double first_time, long double step,
                      std::span<double> values);

}  // namespace spektralyse
