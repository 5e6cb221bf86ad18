#include "SuitShapes.h"

#include <cmath>

namespace trevolo::art {

bool isRedSuit(int suit) {
    return suit == 2 || suit == 3;
}

Rgba suitColor(int suit) {
    return isRedSuit(suit) ? hex(0xC8102E) : hex(0x161616);
}

namespace {
// Shapes in a unit box centred on the origin, y down. Each piece is filled on its own so
// overlapping pieces never cancel out.
void heartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.33, -0.5, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.4, 0, -0.3);
    cairo_curve_to(cr, 0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.38, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.08, 0.12, 0.33, 0, 0.5);
    cairo_close_path(cr);
}

void stemPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.05);
    cairo_curve_to(cr, 0.02, 0.3, 0.12, 0.42, 0.24, 0.5);
    cairo_line_to(cr, -0.24, 0.5);
    cairo_curve_to(cr, -0.12, 0.42, -0.02, 0.3, 0, 0.05);
    cairo_close_path(cr);
}

void fillPieces(cairo_t* cr, int suit) {
    switch (suit) {
        case 0:  // clubs
            cairo_arc(cr, 0, -0.26, 0.215, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_arc(cr, -0.25, 0.07, 0.215, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_arc(cr, 0.25, 0.07, 0.215, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_arc(cr, 0, 0, 0.13, 0, 2 * M_PI);
            cairo_fill(cr);
            stemPath(cr);
            cairo_fill(cr);
            break;
        case 1:  // spades: a heart turned over, on a stem
            cairo_save(cr);
            cairo_translate(cr, 0, -0.11);
            cairo_scale(cr, 1.0, -0.78);
            heartPath(cr);
            cairo_restore(cr);
            cairo_fill(cr);
            stemPath(cr);
            cairo_fill(cr);
            break;
        case 2:  // hearts
            heartPath(cr);
            cairo_fill(cr);
            break;
        case 3:  // diamonds
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.38, 0);
            cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.38, 0);
            cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        default:
            break;
    }
}
}  // namespace

void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgba color,
              bool upsideDown) {
    cairo_save(cr);
    const bool translucent = color.a < 1.0;
    if (translucent)
        cairo_push_group(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    if (upsideDown)
        cairo_rotate(cr, M_PI);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, translucent ? 1.0 : color.a);
    fillPieces(cr, suit);
    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, color.a);
    }
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, double innerRatio) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? r : r * innerRatio;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace trevolo::art
