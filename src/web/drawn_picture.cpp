#include "drawn_picture.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

namespace spektralyse {
namespace {

std::string CssColor(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

// The page sets Module.measureTextWidth before the first drawing.
EM_JS(int, MeasureOnPage, (const char* text, int length), {
  return Module.measureTextWidth(UTF8ToString(text, length));
});

// The pixels painted over texts after them, as the smallest rectangle
// that holds them: {x, y, width, height, pixels} in device pixels, or null.
emscripten::val OverTextsForPage(const RasterSurface& surface) {
  const std::vector<std::uint32_t> over = surface.OverTexts();
  const int width = surface.DeviceWidth();
  const int height = surface.DeviceHeight();
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height && !over.empty(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (over[static_cast<std::size_t>(y) * width + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return emscripten::val::null();
  std::vector<std::uint32_t> box;
  for (int y = top; y <= bottom; ++y) {
    const auto row = over.begin() + static_cast<std::ptrdiff_t>(y) * width;
    box.insert(box.end(), row + left, row + right + 1);
  }
  emscripten::val rectangle = emscripten::val::object();
  rectangle.set("x", left);
  rectangle.set("y", top);
  rectangle.set("width", right - left + 1);
  rectangle.set("height", bottom - top + 1);
  // A copy: the box lives only until this function returns.
  rectangle.set("pixels",
                emscripten::val::global("Uint8ClampedArray")
                    .new_(emscripten::typed_memory_view(
                        box.size() * sizeof(std::uint32_t),
                        reinterpret_cast<const unsigned char*>(box.data()))));
  return rectangle;
}

}  // namespace

int PageTextWidth(std::string_view text) {
  return MeasureOnPage(text.data(), static_cast<int>(text.size()));
}

emscripten::val PictureForPage(const RasterSurface& surface) {
  using emscripten::val;
  val picture = val::object();
  picture.set("width", surface.DeviceWidth());
  picture.set("height", surface.DeviceHeight());
  val texts = val::array();
  for (const PlacedText& placed : surface.Texts()) {
    val text = val::object();
    text.set("x", placed.x);
    text.set("y", placed.y);
    text.set("text", placed.text);
    text.set("color", CssColor(placed.color));
    text.set("limit", placed.right_limit);
    texts.call<void>("push", text);
  }
  picture.set("texts", texts);
  picture.set("over", OverTextsForPage(surface));
  // The view of the memory last: an allocation after it may grow the
  // memory, which detaches every view taken before.
  const auto& pixels = surface.Pixels();
  picture.set("pixels",
              val(emscripten::typed_memory_view(pixels.size() * sizeof(std::uint32_t),
                                                reinterpret_cast<const unsigned char*>(pixels.data()))));
  return picture;
}

}  // namespace spektralyse
