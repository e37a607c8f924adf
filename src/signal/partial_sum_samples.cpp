#include "partial_sum_samples.h"

#include <algorithm>
#include <array>
#include <complex>
#include <span>
#include <vector>

#include "turns.h"

namespace spektralyse {
namespace {

constexpr int kBlock = 64;  // samples sharing one anchor phase
constexpr int kRun = 16;    // orders summed before joining the block's total
constexpr int kGroup = 8;   // samples summed side by side

// re[k] + j im[k] = z^k for k = 0 ... count - 1: the powers by rotation in
// extended precision, rounded to double only at the end.
void Powers(UnitPhasor z, int count, double* re, double* im) {
  UnitPhasor power;
  for (int k = 0; k < count; ++k) {
    re[k] = static_cast<double>(power.re);
    im[k] = static_cast<double>(power.im);
    power = power * z;
  }
}

// re[k] + j im[k] = weight[k] z^(k + 1) for k = 0 ... weight.size() - 1, all
// in double once z is rounded: only the phase is taken in extended
// precision, since the extended type is emulated in software where a drag
// redraws the samples on every move (see the error in the header).
void AnchorPowers(UnitPhasor z, std::span<const std::complex<double>> weight, double* re,
                  double* im) {
  const double z_re = static_cast<double>(z.re);
  const double z_im = static_cast<double>(z.im);
  double power_re = z_re;
  double power_im = z_im;
  for (std::size_t k = 0; k < weight.size(); ++k) {
    re[k] = weight[k].real() * power_re - weight[k].imag() * power_im;
    im[k] = weight[k].real() * power_im + weight[k].imag() * power_re;
    const double next_re = power_re * z_re - power_im * z_im;
    power_im = power_re * z_im + power_im * z_re;
    power_re = next_re;
  }
}

}  // namespace

long double SampleErrorFactor(int order) {
  return (35.0L + 3.7L * (order + 1)) * 0x1p-53L;
}

void PartialSumSampler::Sample(const FourierSeries& series, long double first_time,
                               long double step, std::span<double> values) {
  const int order = series.order;
  const double mean = static_cast<double>(series.coefficients[0].real());
  if (order == 0) {
    std::fill(values.begin(), values.end(), mean);
    return;
  }

  // rotation[(n - 1) * kBlock + r] = exp(j n r phi), phi = 2 pi step / T
  const long double step_turns = step / series.period;
  if (order != rotation_order_ || step_turns != rotation_step_turns_) {
    rotation_re_.resize(static_cast<std::size_t>(order) * kBlock);
    rotation_im_.resize(rotation_re_.size());
    for (int n = 1; n <= order; ++n) {
      const std::size_t row = static_cast<std::size_t>(n - 1) * kBlock;
      Powers(PhasorOfTurns(n * step_turns), kBlock, &rotation_re_[row], &rotation_im_[row]);
    }
    rotation_order_ = order;
    rotation_step_turns_ = step_turns;
  }

  // anchor[n - 1] = 2 C_n exp(j n theta_0) for the block's first sample
  anchor_re_.resize(order);
  anchor_im_.resize(order);
  twice_coefficients_.resize(order);
  for (int n = 1; n <= order; ++n) {
    twice_coefficients_[n - 1] = std::complex<double>(2.0L * series.coefficients[n]);
  }
  const std::size_t count = values.size();
  for (std::size_t first = 0; first < count; first += kBlock) {
    const long double first_turns =
        (first_time + static_cast<long double>(first) * step) / series.period;
    AnchorPowers(PhasorOfTurns(first_turns), twice_coefficients_, anchor_re_.data(), anchor_im_.data());
    // Eight samples at a time keep their sums in registers while the orders
    // stream past.
    std::array<double, kBlock> total{};
    for (int group = 0; group < kBlock; group += kGroup) {
      for (int run = 0; run < order; run += kRun) {
        std::array<double, kGroup> part{};
        const int end = std::min(order, run + kRun);
        for (int n = run; n < end; ++n) {
          const double x_re = anchor_re_[n];
          const double x_im = anchor_im_[n];
          const double* y_re = &rotation_re_[static_cast<std::size_t>(n) * kBlock + group];
          const double* y_im = &rotation_im_[static_cast<std::size_t>(n) * kBlock + group];
          for (int r = 0; r < kGroup; ++r) part[r] += x_re * y_re[r] - x_im * y_im[r];
        }
        for (int r = 0; r < kGroup; ++r) total[group + r] += part[r];
      }
    }
    const std::size_t used = std::min<std::size_t>(kBlock, count - first);
    for (std::size_t r = 0; r < used; ++r) values[first + r] = mean + total[r];
  }
}

void SamplePartialSum(const FourierSeries& series, long double first_time, long double step,
                      std::span<double> values) {
  PartialSumSampler().Sample(series, first_time, step, values);
}

}  // namespace spektralyse
