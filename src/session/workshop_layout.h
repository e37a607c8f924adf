#pragma once

// Where the workshop's plots lie on a page and how values become pixels.
// Coordinates are logical pixels, as the drawing surface takes them; a page
// on a high-density screen has pixel_ratio device pixels per logical one,
// and the sampling counts those.
//
// Every page has rows of text at the top (its title and readouts: three
// rows, or more where a narrow page wraps them), then its plots; page 1 has
// the strip of |C_n| under its time plot.

#include <optional>

namespace spektralyse {

// The rows of the header texts.
inline constexpr int kWorkshopTextLeft = 10;
inline constexpr int kWorkshopTextTop = 6;
inline constexpr int kWorkshopTextLine = 16;
// The title and two rows of readouts, which a page of the renderer's width
// holds.
inline constexpr int kWorkshopHeaderRows = 3;

// The top of header row `row` (0 the title).
inline constexpr int HeaderRow(int row) { return kWorkshopTextTop + row * kWorkshopTextLine; }

struct WorkshopCanvas {
  int width = 1000;  // logical pixels
  int height = 560;
  double pixel_ratio = 1.0;               // device pixels per logical pixel
  int header_rows = kWorkshopHeaderRows;  // the rows above the plots

  bool operator==(const WorkshopCanvas&) const = default;
};

// The workshop's scale for its window of width x height pixels: the pages
// are drawn that much larger (a canvas has its widget's size / scale
// logical pixels) and the controls take fonts and sizes that much larger,
// so that everything grows with the window, as for a presentation; 1 up to
// a little beyond the default window (1040 x 720), never less, so the text
// never falls below the window's own font; 2 on a full-HD screen. Steps of
// a quarter.
double WorkshopDrawingScale(int width, int height);

// A plot's area: columns left ... left + width - 1, rows top ... top + height
// (the bottom row is the value axis's low end).
struct PlotBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const PlotBox&) const = default;
};

// The values an axis spans, low at the left or bottom edge.
struct Axis {
  long double low = 0.0L;
  long double high = 1.0L;

  bool operator==(const Axis&) const = default;
};

// The plots of each page on a canvas.
PlotBox PartialSumPlot(const WorkshopCanvas& canvas);
PlotBox CoefficientStrip(const WorkshopCanvas& canvas);
PlotBox SpectrumPlot(const WorkshopCanvas& canvas);

// Samples per logical column for at least four per device column.
int SamplesPerColumn(const WorkshopCanvas& canvas);

// The column of value v on the horizontal axis, and the row on the vertical
// one; both round to the nearest pixel.
int ColumnOf(const PlotBox& box, const Axis& axis, long double v);
int RowOf(const PlotBox& box, const Axis& axis, long double v);
// The value at the centre of column c (0 ... width - 1) of the box.
long double ColumnCentre(const PlotBox& box, const Axis& axis, int c);

// The strip shows n = 0 ... kMaxSeriesOrder side by side: the column of
// harmonic n's bar, and the harmonic under a point of the strip.
int HarmonicColumn(const PlotBox& strip, int n);
std::optional<int> HarmonicAt(const PlotBox& strip, int x, int y);

}  // namespace spektralyse
