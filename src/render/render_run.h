#pragma once

// One run of spektralyse-render after its arguments were read: a session
// driven into the requested state, every wanted file made in memory, then
// each written completely or not at all. A refused request writes no file.
// The pictures come from make_pictures, asked only when a picture is wanted.

#include <string>
#include <vector>

#include "pictures.h"
#include "render_options.h"

namespace spektralyse {

inline constexpr int kRenderDone = 0;
inline constexpr int kRenderWriteFailed = 1;
inline constexpr int kRenderRefused = 2;

struct RenderOutcome {
  int status = kRenderDone;
  std::string message = {};  // German, with real line breaks; empty when all went well
  // What the run says beside its files (the column it took of several).
  std::vector<std::string> notes = {};
};

RenderOutcome RunRender(const RenderRequest& request, const PictureMaker& make_pictures);

}  // namespace spektralyse
