#pragma once
// The felt, the seat-edge bands, the menu background and the logo.
#include <cairo.h>

namespace trevolo::art {

void paintTable(cairo_t* cr, double w, double h);
// Which table edge a band glows from.
enum class Edge { South, North, East, West };
void paintBand(cairo_t* cr, double w, double h, Edge edge);
void paintMenuBackground(cairo_t* cr, double w, double h);
void paintLogo(cairo_t* cr, double w, double h);

}  // namespace trevolo::art
