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
  std::string_view item_text;
  std::initializer_list<Point> points;
};

// Every value is the decimal as written, rounded once to extended precision
// (the L suffix); the thirds are deliberately the ten- or twelve-digit decimals.
const std::array<Preset, kPresetCount> kPresets = {{
    {"1 : Ger. Rechteck: dt = 1.999 s ",
     {{-0.9995L, 0.0L}, {-0.9995L, 1.0L}, {0.9995L, 1.0L}, {0.9995L, 0.0L}}},
    {"2 : Ger. Rechteck: dt = 1 s", {{-0.5L, 0.0L}, {-0.5L, 1.0L}, {0.5L, 1.0L}, {0.5L, 0.0L}}},
    {"3 : Ger. Rechteck: dt = 1/2 s",
     {{-0.25L, 0.0L}, {-0.25L, 1.0L}, {0.25L, 1.0L}, {0.25L, 0.0L}}},
    {"4 : Ger. Rechteck: dt = 1/4 s ",
     {{-0.125L, 0.0L}, {-0.125L, 1.0L}, {0.125L, 1.0L}, {0.125L, 0.0L}}},
    {"5 : Ung. Dreieck: dt = 2 s ", {{-1.0L, 0.0L}, {-0.5L, -1.0L}, {0.5L, 1.0L}, {1.0L, 0.0L}}},
    {"6 : Ung. Dreieck: dt = 1 s",
     {{-0.5L, 0.0L}, {-0.25L, -1.0L}, {0.25L, 1.0L}, {0.5L, 0.0L}}},
    {"7 : Ung. Trapez: dt = 2 s",
     {{-1.0L, 0.0L},
      {-0.6666666667L, -1.0L},
      {-0.3333333333L, -1.0L},
      {0.3333333333L, 1.0L},
      {0.6666666667L, 1.0L},
      {1.0L, 0.0L}}},
    {"8 : Ung. Trapez: dt = 1 s",
     {{-0.5L, 0.0L},
      {-0.3333333333L, -1.0L},
      {-0.1666666667L, -1.0L},
      {0.1666666667L, 1.0L},
      {0.3333333333L, 1.0L},
      {0.5L, 0.0L}}},
    {"9 : Ung. Sinusimpuls: dt = 2 s",
     {{-1.0L, 0.0L},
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
    {"10 : Ger. Dreieck: dt = 2 s", {{-1.0L, 0.0L}, {0.0L, 1.0L}, {1.0L, 0.0L}}},
    {"11 : 1-cos² Impuls: dt = 2 s",
     {{-1.0L, 0.0L},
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
    {"12 : Ger. Trapez: dt = 2 s",
     {{-1.0L, 0.0L}, {-0.333333333333L, 1.0L}, {0.333333333333L, 1.0L}, {1.0L, 0.0L}}},
    {"13 : Rechteck: dt = 1 s", {{0.0L, 0.0L}, {0.0L, 1.0L}, {1.0L, 1.0L}, {1.0L, 0.0L}}},
    {"14 : Dreieck: dt = 1 s", {{0.0L, 0.0L}, {0.5L, 1.0L}, {1.0L, 0.0L}}},
    {"15 : Ger. Doppel-Rechteck",
     {{-1.0L, 0.0L},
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
    {"16 : Allgemeines Signal",
     {{-1.0L, 0.0L},
      {-0.75L, 0.5L},
      {-0.5L, 0.0L},
      {-0.5L, -0.5L},
      {0.0L, -0.5L},
      {0.0L, 0.0L},
      {0.5L, 1.0L},
      {1.0L, 0.0L}}},
}};

}  // namespace

std::string_view PresetItemText(int index) {
  assert(index >= 0 && index < kPresetCount);
  return kPresets[index].item_text;
}

void LoadPreset(SupportPoints& points, int index) {
  assert(index >= 0 && index < kPresetCount);
  points.t.fill(0.0L);
  points.u.fill(0.0L);
  points.t_calc.fill(0.0L);
  int i = 0;
  for (const Point& p : kPresets[index].points) {
    ++i;
    points.t[i] = p.t;
    points.u[i] = p.u;
  }
  points.count = i;
  DeriveComputationTimes(points);
}

}  // namespace spektralyse
