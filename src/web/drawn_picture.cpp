#include "drawn_picture.h"

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

namespace spektralyse {
namespace {

std::string CssColor(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

// The page sets Module.measureTextWidth before the first drawing.
EM_JS(int, MeasureOnPage, (const char* text, int length),
      { return Module.measureTextWidth(UTF8ToString(text, length)); });

// The pieces painted over texts after them, each {x, y, width, height,
// pixels} in device pixels with its own copy of the pixels.
emscripten::val OverTextsForPage(const RasterSurface& surface) {
  emscripten::val pieces = emscripten::val::array();
  for (const OverPiece& piece : surface.OverTexts()) {
    emscripten::val shown = emscripten::val::object();
    shown.set("x", piece.x);
    shown.set("y", piece.y);
    shown.set("width", piece.width);
    shown.set("height", piece.height);
    // A view of the piece's memory, copied by the page's own slice: the
    // piece is gone when this function returns.
    shown.set("pixels",
              emscripten::val(emscripten::typed_memory_view(
                                  piece.pixels.size() * sizeof(std::uint32_t),
                                  reinterpret_cast<const unsigned char*>(piece.pixels.data())))
                  .call<emscripten::val>("slice"));
    pieces.call<void>("push", shown);
  }
  return pieces;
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
  picture.set("pixels", val(emscripten::typed_memory_view(
                            pixels.size() * sizeof(std::uint32_t),
                            reinterpret_cast<const unsigned char*>(pixels.data()))));
  return picture;
}

}  // namespace spektralyse
