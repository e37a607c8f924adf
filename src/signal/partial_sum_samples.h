#pragma once

// The partial sum s_N at many equally spaced times, fast enough for the
// workshop to redraw it at four samples per pixel column on every frame.

#include <span>
#include <vector>

#include "fourier_series.h"

namespace spektralyse {

// Sample: values[k] = s_N(first_time + k step) (V), k = 0 ... values.size() - 1.
//
// Direct summation needs N products per sample (nearly a million for 4800
// samples at N = 200). The extended type's arithmetic cannot do that in the
// time of a frame here, so the products run in double, blocked so that they
// form independent rows the compiler can vectorise, while everything that
// carries a phase is taken in extended precision first: the samples are
// split into blocks of 64; the block's anchor exp(j n theta_0) and the
// in-block rotations exp(j n r phi) come from extended sine-and-cosine
// pairs and exact rotations, and only then are rounded to double. Each
// sample is then C_0 + sum over n of Re(2 C_n e^{j n theta_0} e^{j n r phi}),
// summed in runs of 16 orders whose subtotals are added at the end.
//
// Error: to first order each term carries the roundings of its two
// factors, of their products and of their difference, and each sum the
// roundings of a run of 16 and of the 13 runs, so
// |error| <= (16 + 13 + 6) * 2^-53 * sum over n of 2 |C_n| < 4e-15 * that
// sum: below 1e-13 V while the |C_n| sum to less than 25 V. Random pulses
// within +-1 V sum to 1.3 V on average at N = 200, 4.5 V at most in 6000.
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
  std::vector<double> anchor_re_;  // 2 C_n exp(j n theta_0) for n = 1 ... N
  std::vector<double> anchor_im_;
};

void SamplePartialSum(const FourierSeries& series, long double first_time, long double step,
                      std::span<double> values);

}  // namespace spektralyse
