#pragma once

// The header of a workshop page, its title and its readouts, laid out in
// rows at the font's own size. Each text starts a row of its own; where it
// is wider than the page, it wraps at its wide gaps (runs of two or more
// spaces, which separate its readouts), a part still too wide wraps between
// its words, and a word still too wide is cut short with an ellipsis.
// Nothing is condensed: the readouts stay as large as the window's font
// however narrow the page, and take more rows instead.
//
// The rows push the plots down (WorkshopCanvas::header_rows), so a page is
// computed for the rows its header needs on the surface it is drawn on:
// ComputeFittedView.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

// A piece of the header placed: its left end, its row and its text.
struct HeaderText {
  int x = 0;
  int row = 0;
  std::string text;
};

// The header's texts, the title first, then the page's readouts or the
// hint that the points form no pulse.
std::vector<std::string> WorkshopHeaderLines(const WorkshopView& view);

// The header's readouts one by one (the pieces between the wide gaps of
// its lines), or the hint that the points form no pulse; not its title,
// which the page's tab says. A screen reader reads them where a reader of
// the picture sees them.
std::vector<std::string> WorkshopFigures(const WorkshopView& view);

// The lines laid out between the columns left and right, measured on the
// surface.
std::vector<HeaderText> FlowHeader(DrawingSurface& surface, std::span<const std::string> lines,
                                   int left, int right);

// The rows the view's header needs at its canvas's width, at least
// kWorkshopHeaderRows.
int WorkshopHeaderRows(DrawingSurface& surface, const WorkshopView& view);

// Draws the view's header in its rows.
void DrawWorkshopHeader(DrawingSurface& surface, const WorkshopView& view);

// The view compute gives for the canvas with the header rows its texts need
// there; compute is asked a second time only where the canvas's rows did
// not fit the texts.
WorkshopView ComputeFittedView(DrawingSurface& surface, WorkshopCanvas canvas,
                               const std::function<WorkshopView(const WorkshopCanvas&)>& compute);

}  // namespace spektralyse
