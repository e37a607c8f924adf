#pragma once

// The pictures of a session's state: the whole window as an image (PNG) and
// the drawing area as vectors (SVG), and the workshop's pages as either. They come from the real
// window and its drawing, which need a GUI application; a run that wants numbers only never
// starts one.

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "page_request.h"
#include "session_state.h"
#include "workshop_view.h"

namespace spektralyse {

struct PictureRequest {
  bool window_png = false;
  bool drawing_svg = false;
  // The control that holds the focus in the window image, as the user's
  // last action leaves it (after typed points: "Rechnen"); empty for the
  // window as it opens.
  std::string focused_control;
  // The Fourier workshop's three pages, one under the other, with these
  // choices (N and page 2's T).
  bool workshop_png = false;
  bool workshop_svg = false;
  WorkshopChoices workshop;
  // One page of the workshop, where it asks for its picture.
  PageRequest page;
};

struct Pictures {
  QByteArray window_png;
  QByteArray drawing_svg;
  QByteArray workshop_png;
  QByteArray workshop_svg;
  QByteArray page_png;
  QByteArray page_svg;
  std::string failure;  // German; empty when every wanted picture was made
};

// The pictures of one state.
struct PictureJob {
  SessionState state;
  PictureRequest wanted;
};

// The pictures of every job, in their order (one start of the toolkit for
// a whole batch).
using PictureMaker = std::function<std::vector<Pictures>(const std::vector<PictureJob>&)>;

}  // namespace spektralyse
