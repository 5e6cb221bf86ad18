#include "TableArt.h"

#include <cmath>

#include "Painter.h"
#include "SuitShapes.h"

namespace trevolo::art {

namespace {
void feltGradient(cairo_t* cr, double w, double h, Rgba centre, Rgba middle, Rgba edge) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.05, w / 2, h / 2, std::hypot(w, h) / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, centre.r, centre.g, centre.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}
}  // namespace

void paintTable(cairo_t* cr, double w, double h) {
    feltGradient(cr, w, h, hex(0x2F8F55), hex(0x23743F), hex(0x103B22));
    addGrain(cairo_get_target(cr), 7, 5);
    // A faint rail line and the name in the middle of the cloth.
    roundedRect(cr, 24, 24, w - 48, h - 48, 60);
    setColor(cr, hex(0xFFFFFF, 0.07));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 34, 34, w - 68, h - 68, 52);
    setColor(cr, hex(0x000000, 0.10));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    textCentered(cr, "TREVOLO", w / 2, h / 2, TextStyle{150, Weight::Bold, hex(0xFFFFFF, 0.03)});
}

void paintBand(cairo_t* cr, double w, double h, Edge edge) {
    // Warm light strongest at the seat's own edge, fading toward the table centre.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    switch (edge) {
        case Edge::South:
            y0 = h, y1 = 0;
            break;
        case Edge::North:
            y0 = 0, y1 = h;
            break;
        case Edge::East:
            x0 = w, x1 = 0;
            break;
        case Edge::West:
            x0 = 0, x1 = w;
            break;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgba glow = hex(0xFFD45E);
    const double stops[][2] = {{0, 0.62}, {0.08, 0.45}, {0.3, 0.22}, {0.6, 0.07}, {1, 0}};
    for (auto [at, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(p, at, glow.r, glow.g, glow.b, alpha);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A bright thread right at the edge.
    setColor(cr, hex(0xFFF1B8, 0.85));
    switch (edge) {
        case Edge::South:
            cairo_rectangle(cr, 0, h - 5, w, 5);
            break;
        case Edge::North:
            cairo_rectangle(cr, 0, 0, w, 5);
            break;
        case Edge::East:
            cairo_rectangle(cr, w - 5, 0, 5, h);
            break;
        case Edge::West:
            cairo_rectangle(cr, 0, 0, 5, h);
            break;
    }
    cairo_fill(cr);
}

void paintMenuBackground(cairo_t* cr, double w, double h) {
    feltGradient(cr, w, h, hex(0x1F6E43), hex(0x175532), hex(0x0A2616));
    addGrain(cairo_get_target(cr), 11, 5);
    // Suit symbols scattered in a loose grid.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 15; ++col) {
            const int suit = (row + col) % 4;
            const double x = 70 + col * 130 + (row % 2) * 65;
            const double y = 60 + row * 125;
            drawSuit(cr, suit, x, y, 44, hex(0xFFFFFF, 0.05), (row + col) % 3 == 0);
        }
    }
}

void paintLogo(cairo_t* cr, double w, double h) {
    const TextStyle title{170, Weight::Bold, hex(0xFFD45E)};
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    textCentered(cr, "Trevolo", w / 2, h * 0.42, TextStyle{170, Weight::Bold, hex(0x000000, 0.35)});
    cairo_restore(cr);
    textOutlined(cr, "Trevolo", w / 2, h * 0.42, title, hex(0x5A3A00), 8);
    for (int suit = 0; suit < 4; ++suit) {
        const double x = w / 2 + (suit - 1.5) * 80;
        cairo_arc(cr, x, h * 0.84, 28, 0, 2 * M_PI);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        drawSuit(cr, suit, x, h * 0.84 + 1, 34, suitColor(suit));
    }
}

}  // namespace trevolo::art
