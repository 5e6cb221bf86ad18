#include "IconArt.h"

#include <cmath>

#include "Painter.h"
#include "SuitShapes.h"

namespace trevolo::art {

namespace {
// Drawn on a 512-unit square.
constexpr double kUnits = 512;

void fannedCard(cairo_t* cr, double x, double y, double degrees, int suit) {
    cairo_save(cr);
    cairo_translate(cr, x + 100, y + 140);
    cairo_rotate(cr, degrees * M_PI / 180);
    // A soft shadow first, so the front card stands off the back one.
    roundedRect(cr, -94, -132, 200, 280, 22);
    setColor(cr, hex(0x000000, 0.28));
    cairo_fill(cr);
    roundedRect(cr, -100, -140, 200, 280, 22);
    fillVertical(cr, -140, hex(0xFFFCF2), 140, hex(0xEDE6D3));
    roundedRect(cr, -100, -140, 200, 280, 22);
    setColor(cr, hex(0x222222));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    drawSuit(cr, suit, 0, 6, 150, suitColor(suit));
    cairo_restore(cr);
}
}  // namespace

void paintIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kUnits, size / kUnits);
    roundedRect(cr, 0, 0, kUnits, kUnits, 96);
    fillVertical(cr, 0, hex(0x136B3D), kUnits, hex(0x0B4D2C));
    roundedRect(cr, 8, 8, kUnits - 16, kUnits - 16, 88);
    setColor(cr, hex(0xFFD45E, 0.85));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    fannedCard(cr, 92, 96, -14, 1);
    fannedCard(cr, 220, 106, 12, 2);
    cairo_restore(cr);
}

}  // namespace trevolo::art
