#pragma once
#include <cairo.h>

#include <string>

namespace trevolo::art {

// Writes the surface as a PNG built to decode fast, since the game decodes its art at every
// start: rows unfiltered, and a picture without transparency (the felt, the menu's
// background, whose grain no compression shrinks much) stored uncompressed, the others at
// zlib's fastest level. The pixels are the ones cairo's own writer would store: RGB when
// every pixel is opaque, else RGBA with straight alpha. False when it cannot be written.
bool writePng(cairo_surface_t* surface, const std::string& file);

}  // namespace trevolo::art
