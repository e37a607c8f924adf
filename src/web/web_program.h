#pragma once

// The program behind the page: one session, its drawing and the workshop's
// pages, made for the page's canvases. The page's script maps the DOM's
// events to the session's operations (through the form's behaviour) and
// shows what comes back; it decides nothing itself.

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "raster_surface.h"
#include "session.h"
#include "view.h"
#include "workshop_computer.h"

namespace spektralyse {

class WebProgram {
 public:
  WebProgram();

  Session& session() { return session_; }

  // The main drawing (the window's client area) at a whole device pixel
  // ratio; see PictureForPage for what the page gets.
  emscripten::val DrawView(int ratio);
  // A page of the workshop (0 partial sums, 1 series to integral, 2 energy)
  // at the given size, with N, the harmonic drawn alone (-1 none), page 2's
  // period (0: the window's) and its line mode.
  emscripten::val DrawWorkshop(int page, int width, int height, int ratio, int order, int harmonic,
                               double line_period, bool lines_times_period);

  // The numbers of the drawing and of the workshop, as the renderer writes
  // them (CSV).
  std::string SpectrumCsvText();
  std::string ReadoutsCsvText(int order);

 private:
  Session session_;
  WorkshopComputer workshop_;
  std::unique_ptr<RasterSurface> view_surface_;
  std::unique_ptr<RasterSurface> workshop_surface_;
};

}  // namespace spektralyse
