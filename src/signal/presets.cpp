#include "presets.h"

#include <array>
#include <cassert>
#include <initializer_list>

namespace spektralyse {
namespace {

struct Point {
  long double t;
  long double u;
};

struct Preset {
  std::initializer_list<Point> points;
};

// Every value is the decimal as written, rounded once to extended precision
// (the L suffix); the thirds are deliberately the ten- or twelve-digit decimals.
const std::array<Preset, kPresetCount> kPresets = {{
    {{{-0.9995L, 0.0L}, {-0.9995L, 1.0L}, {0.9995L, 1.0L}, {0.9995L, 0.0L}}},
    {{{-0.5L, 0.0L}, {-0.5L, 1.0L}, {0.5L, 1.0L}, {0.5L, 0.0L}}},
    {{{-0.25L, 0.0L}, {-0.25L, 1.0L}, {0.25L, 1.0L}, {0.25L, 0.0L}}},
    {{{-0.125L, 0.0L}, {-0.125L, 1.0L}, {0.125L, 1.0L}, {0.125L, 0.0L}}},
    {{{-1.0L, 0.0L}, {-0.5L, -1.0L}, {0.5L, 1.0L}, {1.0L, 0.0L}}},
    {{{-0.5L, 0.0L}, {-0.25L, -1.0L}, {0.25L, 1.0L}, {0.5L, 0.0L}}},
    {{{-1.0L, 0.0L},
      {-0.6666666667L, -1.0L},
      {-0.3333333333L, -1.0L},
      {0.3333333333L, 1.0L},
      {0.6666666667L, 1.0L},
      {1.0L, 0.0L}}},
    {{{-0.5L, 0.0L},
      {-0.3333333333L, -1.0L},
      {-0.1666666667L, -1.0L},
      {0.1666666667L, 1.0L},
      {0.3333333333L, 1.0L},
      {0.5L, 0.0L}}},
    {{{-1.0L, 0.0L},
      {-0.875L, -0.3827L},
      {-0.75L, -0.7071L},
      {-0.625L, -0.9239L},
      {-0.5L, -1.0L},
      {-0.375L, -0.9239L},
      {-0.25L, -0.7071L},
      {-0.125L, -0.3827L},
      {0.125L, 0.3827L},
      {0.25L, 0.7071L},
      {0.375L, 0.9239L},
      {0.5L, 1.0L},
      {0.625L, 0.9239L},
      {0.75L, 0.7071L},
      {0.875L, 0.3827L},
      {1.0L, 0.0L}}},
    {{{-1.0L, 0.0L}, {0.0L, 1.0L}, {1.0L, 0.0L}}},
    {{{-1.0L, 0.0L},
      {-0.875L, 0.0381L},
      {-0.75L, 0.1464L},
      {-0.625L, 0.3087L},
      {-0.5L, 0.5L},
      {-0.375L, 0.6913L},
      {-0.25L, 0.8536L},
      {-0.125L, 0.9619L},
      {0.0L, 1.0L},
      {0.125L, 0.9619L},
      {0.25L, 0.8536L},
      {0.375L, 0.6913L},
      {0.5L, 0.5L},
      {0.625L, 0.3087L},
      {0.75L, 0.1464L},
      {0.875L, 0.0381L},
      {1.0L, 0.0L}}},
    {{{-1.0L, 0.0L}, {-0.333333333333L, 1.0L}, {0.333333333333L, 1.0L}, {1.0L, 0.0L}}},
    {{{0.0L, 0.0L}, {0.0L, 1.0L}, {1.0L, 1.0L}, {1.0L, 0.0L}}},
    {{{0.0L, 0.0L}, {0.5L, 1.0L}, {1.0L, 0.0L}}},
    {{{-1.0L, 0.0L},
      {-1.0L, -1.0L},
      {-0.75L, -1.0L},
      {-0.75L, 0.0L},
      {-0.25L, 0.0L},
      {-0.25L, 1.0L},
      {0.25L, 1.0L},
      {0.25L, 0.0L},
      {0.75L, 0.0L},
      {0.75L, -1.0L},
      {1.0L, -1.0L},
      {1.0L, 0.0L}}},
    {{{-1.0L, 0.0L},
      {-0.75L, 0.5L},
      {-0.5L, 0.0L},
      {-0.5L, -0.5L},
      {0.0L, -0.5L},
      {0.0L, 0.0L},
      {0.5L, 1.0L},
      {1.0L, 0.0L}}},
}};

}  // namespace

SupportPoints PresetPoints(int index) {
  assert(index >= 0 && index < kPresetCount);
  SupportPoints points;
  for (const Point& p : kPresets[index].points) {
    ++points.count;
    points.t[points.count] = p.t;
    points.u[points.count] = p.u;
  }
  return points;
}

}  // namespace spektralyse
