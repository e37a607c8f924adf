#include "web_program.h"

#include "drawn_picture.h"
#include "spectrum_csv.h"
#include "view_drawing.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_readouts.h"

namespace spektralyse {
namespace {

// The window's client area, which the drawing fills.
constexpr int kViewWidth = 1018;
constexpr int kViewHeight = 714;

constexpr WorkshopPage kPages[] = {WorkshopPage::kPartialSums, WorkshopPage::kSeriesToIntegral,
                                   WorkshopPage::kEnergy};

}  // namespace

WebProgram::WebProgram() = default;

emscripten::val WebProgram::DrawView(int ratio) {
  view_surface_ = std::make_unique<RasterSurface>(kViewWidth, kViewHeight, ratio, PageTextWidth);
  spektralyse::DrawView(*view_surface_, ComputeView(session_.State()));
  return PictureForPage(*view_surface_);
}

emscripten::val WebProgram::DrawWorkshop(int page, int width, int height, int ratio, int order,
                                         int harmonic, double line_period,
                                         bool lines_times_period) {
  WorkshopChoices choices;
  choices.order = order;
  choices.harmonic = harmonic < 0 ? kNoHarmonic : harmonic;
  if (line_period > 0) choices.line_period = line_period;
  choices.lines_times_period = lines_times_period;
  // The surface scales the logical pixels to the device ratio itself.
  const WorkshopCanvas canvas{width, height, 1.0};
  const WorkshopPage shown = kPages[page >= 0 && page < 3 ? page : 0];
  workshop_surface_ = std::make_unique<RasterSurface>(width, height, ratio, PageTextWidth);
  DrawWorkshopView(*workshop_surface_, workshop_.Compute(session_.State(), choices, shown, canvas));
  return PictureForPage(*workshop_surface_);
}

std::string WebProgram::SpectrumCsvText() { return SpectrumCsv(ComputeView(session_.State())); }

std::string WebProgram::ReadoutsCsvText(int order) {
  return ReadoutsCsv(ComputeWorkshopReadouts(session_.State(), order));
}

}  // namespace spektralyse
