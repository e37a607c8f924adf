#include "workshop_header.h"

#include <algorithm>
#include <string_view>

#include "real_unit_texts.h"
#include "workshop_drawing_texts.h"
#include "workshop_pages.h"

namespace spektralyse {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The pieces of a text between its gaps: each with the gap before it
// (empty for the first). A gap is a run of at least `gap_spaces` spaces.
struct Piece {
  std::string_view gap;
  std::string_view text;
};

std::vector<Piece> Split(std::string_view text, std::size_t gap_spaces) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  std::string_view gap;
  for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at)) {
    const std::size_t end = text.find_first_not_of(' ', at);
    const std::size_t run = (end == std::string_view::npos ? text.size() : end) - at;
    if (run >= gap_spaces) {
      pieces.push_back({gap, text.substr(start, at - start)});
      gap = text.substr(at, run);
      start = at + run;
    }
    at += run;
  }
  pieces.push_back({gap, text.substr(start)});
  return pieces;
}

// The longest start of the word that fits into `room` pixels with the
// ellipsis after it, cut between UTF-8 characters.
std::string Elided(DrawingSurface& surface, std::string_view word, int room) {
  for (std::size_t length = word.size(); length > 0; --length) {
    if (length < word.size() && (word[length] & 0xC0) == 0x80) continue;  // inside a character
    std::string shortened(word.substr(0, length));
    shortened += kEllipsis;
    if (surface.TextWidth(shortened) <= room) return shortened;
  }
  return std::string(kEllipsis);
}

class Flow {
 public:
  Flow(DrawingSurface& surface, int left, int right)
      : surface_(surface), left_(left), right_(right), x_(left) {}

  void Line(std::string_view text) {
    if (started_) NewRow();
    started_ = true;
    for (const Piece& piece : Split(text, 2)) Add(piece, 2);
  }

  std::vector<HeaderText> Placed() && { return std::move(placed_); }

 private:
  void NewRow() {
    ++row_;
    x_ = left_;
  }

  void Place(int x, std::string text) {
    x_ = x + surface_.TextWidth(text);
    placed_.push_back({x, row_, std::move(text)});
  }

  // A piece after its gap on this row, or at the start of the next; wider
  // than a row, its words one by one (gap_spaces 1), or, a single word, cut.
  void Add(const Piece& piece, std::size_t gap_spaces) {
    const int width = surface_.TextWidth(piece.text);
    if (x_ != left_) {
      const int at = x_ + surface_.TextWidth(piece.gap);
      if (at + width <= right_) return Place(at, std::string(piece.text));
      NewRow();
    }
    if (width <= right_ - left_) return Place(left_, std::string(piece.text));
    if (gap_spaces > 1) {
      for (const Piece& word : Split(piece.text, 1)) Add(word, 1);
      return;
    }
    Place(left_, Elided(surface_, piece.text, right_ - left_));
  }

  DrawingSurface& surface_;
  const int left_;
  const int right_;
  int x_;
  int row_ = 0;
  bool started_ = false;
  std::vector<HeaderText> placed_;
};

// The page's quantities in the measurement's units.
std::string MeasuredReadout(const WorkshopView& view) {
  switch (view.page) {
    case WorkshopPage::kPartialSums:
      return MeasuredPartialSumReadout(view.measured, view.partial_sums.period,
                                       view.partial_sums.power);
    case WorkshopPage::kSeriesToIntegral:
      return MeasuredLineReadout(view.measured, view.lines.period, view.lines.spacing);
    case WorkshopPage::kEnergy:
      break;
  }
  return MeasuredEnergyReadout(view.measured, view.energy.energy, view.energy.duration,
                               view.energy.bandwidth_90, view.energy.bandwidth_99);
}

std::vector<HeaderText> FlowOf(DrawingSurface& surface, const WorkshopView& view) {
  const std::vector<std::string> lines = WorkshopHeaderLines(view);
  return FlowHeader(surface, lines, kWorkshopTextLeft, view.canvas.width - kWorkshopTextLeft);
}

}  // namespace

std::vector<std::string> WorkshopHeaderLines(const WorkshopView& view) {
  std::vector<std::string> lines = {WorkshopPageTitle(view.page)};
  std::vector<std::string> readouts;
  if (!view.pulse_ready) {
    readouts = {PulseNotReadyText()};
  } else if (view.page == WorkshopPage::kPartialSums) {
    readouts = PartialSumReadouts(view.partial_sums);
  } else if (view.page == WorkshopPage::kSeriesToIntegral) {
    readouts = LineReadouts(view.lines);
  } else {
    readouts = EnergyReadouts(view.energy);
  }
  lines.insert(lines.end(), readouts.begin(), readouts.end());
  if (view.pulse_ready && !view.measured.Plain()) lines.push_back(MeasuredReadout(view));
  return lines;
}

std::vector<std::string> WorkshopFigures(const WorkshopView& view) {
  const std::vector<std::string> lines = WorkshopHeaderLines(view);
  std::vector<std::string> figures;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    for (const Piece& piece : Split(*line, 2)) {
      if (!piece.text.empty()) figures.emplace_back(piece.text);
    }
  }
  return figures;
}

std::vector<HeaderText> FlowHeader(DrawingSurface& surface, std::span<const std::string> lines,
                                   int left, int right) {
  Flow flow(surface, left, right);
  for (const std::string& line : lines) flow.Line(line);
  return std::move(flow).Placed();
}

int WorkshopHeaderRows(DrawingSurface& surface, const WorkshopView& view) {
  const std::vector<HeaderText> placed = FlowOf(surface, view);
  return std::max(kWorkshopHeaderRows, placed.empty() ? 0 : placed.back().row + 1);
}

void DrawWorkshopHeader(DrawingSurface& surface, const WorkshopView& view) {
  for (const HeaderText& text : FlowOf(surface, view)) {
    surface.TextOut(text.x, HeaderRow(text.row), text.text);
  }
}

WorkshopView ComputeFittedView(DrawingSurface& surface, WorkshopCanvas canvas,
                               const std::function<WorkshopView(const WorkshopCanvas&)>& compute) {
  WorkshopView view = compute(canvas);
  const int rows = WorkshopHeaderRows(surface, view);
  if (rows == canvas.header_rows) return view;
  // The readouts do not depend on the plots' height: the rows fit now.
  canvas.header_rows = rows;
  return compute(canvas);
}

}  // namespace spektralyse
