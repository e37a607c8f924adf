#include "drawn_picture.h"

#include <emscripten.h>

#include <cstdio>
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

}  // namespace

int PageTextWidth(std::string_view text) {
  return MeasureOnPage(text.data(), static_cast<int>(text.size()));
}

emscripten::val PictureForPage(const RasterSurface& surface) {
  using emscripten::val;
  val picture = val::object();
  picture.set("width", surface.DeviceWidth());
  picture.set("height", surface.DeviceHeight());
  const auto& pixels = surface.Pixels();
  picture.set("pixels",
              val(emscripten::typed_memory_view(pixels.size() * sizeof(std::uint32_t),
                                                reinterpret_cast<const unsigned char*>(pixels.data()))));
  val texts = val::array();
  for (const PlacedText& placed : surface.Texts()) {
    val text = val::object();
    text.set("x", placed.x);
    text.set("y", placed.y);
    text.set("text", placed.text);
    text.set("color", CssColor(placed.color));
    text.set("limit", placed.right_limit);
    text.set("filled", placed.filled);
    text.set("fill", CssColor(placed.fill_color));
    texts.call<void>("push", text);
  }
  picture.set("texts", texts);
  return picture;
}

}  // namespace spektralyse
