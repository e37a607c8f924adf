#pragma once

// A drawing made for the page's canvas: the pixels of a RasterSurface and
// the texts to write over them, as the page's script reads them.

#include <emscripten/val.h>

#include "raster_surface.h"

namespace spektralyse {

// {width, height, pixels: Uint8Array (a view of the surface's memory,
// valid until the next drawing), texts: [{x, y, text, color, limit}]
// with colours as "#rrggbb" (a text's filled box is among the pixels),
// over: [{x, y, width, height, pixels: Uint8Array}], what was painted over
// each text after it, for the page to lay over the texts}.
emscripten::val PictureForPage(const RasterSurface& surface);

// The canvas font's width of a text, measured by the page's script.
int PageTextWidth(std::string_view text);

}  // namespace spektralyse
