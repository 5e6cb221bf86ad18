#include "CardArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "Painter.h"
#include "SuitShapes.h"

namespace trevolo::art {

namespace {
// The card is inset so its edge is smooth when the image is scaled.
constexpr double kInset = 1.2;
constexpr double kRadius = 6;

void cardOutline(cairo_t* cr, double inset = kInset) {
    roundedRect(cr, inset, inset, kCardW - 2 * inset, kCardH - 2 * inset, kRadius);
}

void paintBlankFace(cairo_t* cr) {
    cardOutline(cr);
    fillVertical(cr, 0, hex(0xFFFFFF), kCardH, hex(0xF3F0E8));
    cardOutline(cr);
    setColor(cr, hex(0x8A8A8A));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

std::string rankText(int rank) {
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return names[rank - 1];
}

// Rank and suit in the top-left corner, and the same turned over at the bottom right.
void paintIndex(cairo_t* cr, int rank, int suit) {
    const Rgba color = suitColor(suit);
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            cairo_translate(cr, kCardW, kCardH);
            cairo_rotate(cr, M_PI);
        }
        const std::string text = rankText(rank);
        TextStyle style{22, Weight::Bold, color};
        if (text.size() > 1) {
            // "10" keeps the height of the other indices, a little narrower.
            cairo_save(cr);
            cairo_translate(cr, 11, 14);
            cairo_scale(cr, 0.64, 1.0);
            textCentered(cr, text, 0, 0, style);
            cairo_restore(cr);
        } else {
            textCentered(cr, text, 11, 14, style);
        }
        drawSuit(cr, suit, 11, 32, 12, color);
        cairo_restore(cr);
    }
}

// Pip centres of ranks 2..10 on the card's centre field.
std::vector<std::pair<double, double>> pipLayout(int rank) {
    // The widest ranks keep their outer pips clear of the corner index.
    const double L = rank >= 9 ? 29 : 28, C = 38, R = rank >= 9 ? 47 : 48;
    constexpr double top = 19, bottom = 85, mid = 52;
    const double q1 = top + (bottom - top) / 3, q3 = top + 2 * (bottom - top) / 3;
    std::vector<std::pair<double, double>> pips;
    auto pair = [&](double y) {
        pips.push_back({L, y});
        pips.push_back({R, y});
    };
    switch (rank) {
        case 2:
            pips = {{C, top}, {C, bottom}};
            break;
        case 3:
            pips = {{C, top}, {C, mid}, {C, bottom}};
            break;
        case 4:
            pair(top), pair(bottom);
            break;
        case 5:
            pair(top), pair(bottom), pips.push_back({C, mid});
            break;
        case 6:
            pair(top), pair(mid), pair(bottom);
            break;
        case 7:
            pair(top), pair(mid), pair(bottom), pips.push_back({C, (top + mid) / 2});
            break;
        case 8:
            pair(top), pair(mid), pair(bottom), pips.push_back({C, (top + mid) / 2});
            pips.push_back({C, (mid + bottom) / 2});
            break;
        case 9:
            pair(top), pair(q1), pair(q3), pair(bottom), pips.push_back({C, mid});
            break;
        case 10:
            pair(top), pair(q1), pair(q3), pair(bottom), pips.push_back({C, (top + q1) / 2});
            pips.push_back({C, (q3 + bottom) / 2});
            break;
        default:
            break;
    }
    return pips;
}

void paintCourt(cairo_t* cr, int rank, int suit) {
    const Rgba color = suitColor(suit);
    const Rgba tint = isRedSuit(suit) ? hex(0xFCE8E6) : hex(0xE8ECF4);
    roundedRect(cr, 21, 9, 34, 86, 3);
    setColor(cr, tint);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xC9A227));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, 23.5, 11.5, 29, 81, 2);
    setColor(cr, color);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // A small crown over the king and the queen, a plume over the jack.
    setColor(cr, hex(0xC9A227));
    if (rank >= 12) {
        cairo_move_to(cr, 31, 26);
        cairo_line_to(cr, 30, 17);
        cairo_line_to(cr, 34.5, 22);
        cairo_line_to(cr, 38, 15);
        cairo_line_to(cr, 41.5, 22);
        cairo_line_to(cr, 46, 17);
        cairo_line_to(cr, 45, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 33, 26);
        cairo_curve_to(cr, 33, 19, 40, 15, 45, 15);
        cairo_curve_to(cr, 41, 18, 41, 22, 43, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    textCentered(cr, rankText(rank), 38, 46, TextStyle{30, Weight::Bold, color});
    drawSuit(cr, suit, 38, 75, 22, color);
}

void paintJollyLetters(cairo_t* cr, Rgba color) {
    static const char* letters[] = {"J", "O", "L", "L", "Y"};
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            cairo_translate(cr, kCardW, kCardH);
            cairo_rotate(cr, M_PI);
        }
        for (int i = 0; i < 5; ++i)
            textCentered(cr, letters[i], 9.5, 11 + i * 10.5, TextStyle{10, Weight::Bold, color});
        cairo_restore(cr);
    }
}
}  // namespace

void paintCardFace(cairo_t* cr, int index) {
    const int suit = index / 13;
    const int rank = index % 13 + 1;
    paintBlankFace(cr);
    paintIndex(cr, rank, suit);
    const Rgba color = suitColor(suit);
    if (rank == 1) {
        drawSuit(cr, suit, 38, 54, 36, color);
    } else if (rank >= 11) {
        paintCourt(cr, rank, suit);
    } else {
        for (auto [x, y] : pipLayout(rank))
            drawSuit(cr, suit, x, y, rank >= 9 ? 12.5 : 14, color, y > 54);
    }
}

void paintJoker(cairo_t* cr, int index) {
    const Rgba main = index == 0 ? hex(0xC8102E) : hex(0x161616);
    const Rgba accent = index == 0 ? hex(0x1F4FA0) : hex(0x2E8B57);
    paintBlankFace(cr);
    roundedRect(cr, 19, 8, 38, 88, 4);
    cairo_pattern_t* glow = cairo_pattern_create_radial(38, 44, 2, 38, 44, 44);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(glow, 1, 1.0, 0.86, 0.45);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    setColor(cr, main);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A jester's cap of three points with bells.
    const double tips[3][2] = {{24, 18}, {38, 10}, {52, 18}};
    const Rgba lobes[3] = {main, accent, main};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 27, 44);
        cairo_curve_to(cr, 28, 32, tips[i][0], tips[i][1] + 10, tips[i][0], tips[i][1]);
        cairo_curve_to(cr, tips[i][0] + 4, tips[i][1] + 12, 46, 32, 49, 44);
        cairo_close_path(cr);
        setColor(cr, lobes[i]);
        cairo_fill(cr);
    }
    for (auto& tip : tips) {
        cairo_arc(cr, tip[0], tip[1], 2.6, 0, 2 * M_PI);
        setColor(cr, hex(0xE8B923));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x7A5A00));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    roundedRect(cr, 25, 42, 26, 5, 2.5);
    setColor(cr, hex(0xE8B923));
    cairo_fill(cr);
    // The face: a bright star with a smile.
    starPath(cr, 38, 60, 13);
    setColor(cr, hex(0xFFD23F));
    cairo_fill_preserve(cr);
    setColor(cr, main);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    setColor(cr, main);
    cairo_arc(cr, 35, 58.5, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 41, 58.5, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 38, 61, 3.2, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const TextStyle word = fitted(cr, "JOLLY", TextStyle{13, Weight::Bold, main}, 34);
    textCentered(cr, "JOLLY", 38, 85, word);
    paintJollyLetters(cr, main);
}

void paintBack(cairo_t* cr, int index) {
    const bool blue = index == 0;
    const Rgba base = blue ? hex(0x1C4E9C) : hex(0x9E1B32);
    const Rgba light = blue ? hex(0x4F86D6, 0.85) : hex(0xE0707F, 0.8);
    const Rgba rim = blue ? hex(0xFFFFFF) : hex(0xE8C45A);
    cardOutline(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cardOutline(cr);
    setColor(cr, hex(0x8A8A8A));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const double x0 = 5, y0 = 5, w = kCardW - 10, h = kCardH - 10;
    roundedRect(cr, x0, y0, w, h, 4);
    setColor(cr, base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, light);
    if (blue) {
        // A diagonal lattice.
        cairo_set_line_width(cr, 1.0);
        for (double d = -h; d < w + h; d += 7) {
            cairo_move_to(cr, x0 + d, y0);
            cairo_line_to(cr, x0 + d + h, y0 + h);
            cairo_move_to(cr, x0 + d, y0 + h);
            cairo_line_to(cr, x0 + d + h, y0);
        }
        cairo_stroke(cr);
    } else {
        // Rings of dots around the centre.
        for (double r = 6; r < 70; r += 7) {
            const int count = int(2 * M_PI * r / 6);
            for (int i = 0; i < count; ++i) {
                const double a = 2 * M_PI * i / count + r;
                cairo_arc(cr, 38 + r * std::cos(a), 52 + r * std::sin(a), 1.3, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
    roundedRect(cr, x0 + 2.5, y0 + 2.5, w - 5, h - 5, 3);
    setColor(cr, rim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A medallion in the middle.
    if (blue) {
        cairo_arc(cr, 38, 52, 13, 0, 2 * M_PI);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_arc(cr, 38, 52, 10.5, 0, 2 * M_PI);
        setColor(cr, base);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        textCentered(cr, "T", 38, 52, TextStyle{15, Weight::Bold, base});
    } else {
        cairo_save(cr);
        cairo_translate(cr, 38, 52);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -10, -10, 20, 20);
        cairo_restore(cr);
        setColor(cr, hex(0xE8C45A));
        cairo_fill(cr);
        starPath(cr, 38, 52, 8.5);
        setColor(cr, base);
        cairo_fill(cr);
    }
}

void paintStock(cairo_t* cr) {
    // A few card edges under a face-down card: the pile still to be drawn.
    for (int layer = 3; layer >= 1; --layer) {
        const double off = layer * 1.6;
        roundedRect(cr, kInset + off, kInset + off, kCardW - 2 * kInset - 5,
                    kCardH - 2 * kInset - 5, kRadius);
        setColor(cr, hex(layer % 2 ? 0xE9E4D8 : 0xFFFFFF));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x7A7A7A));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    const double w = kCardW - 2 * kInset - 5, h = kCardH - 2 * kInset - 5;
    roundedRect(cr, kInset, kInset, w, h, kRadius);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x7A7A7A));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    roundedRect(cr, kInset + 4, kInset + 4, w - 8, h - 8, 4);
    setColor(cr, hex(0x24323F));
    cairo_fill(cr);
    roundedRect(cr, kInset + 6.5, kInset + 6.5, w - 13, h - 13, 3);
    setColor(cr, hex(0xC9A227));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double cx = kInset + w / 2, cy = kInset + h / 2;
    for (int suit = 0; suit < 4; ++suit) {
        const double dx = (suit % 2 ? 1 : -1) * 10, dy = (suit / 2 ? 1 : -1) * 12;
        drawSuit(cr, suit, cx + dx, cy + dy, 12, hex(0xC9A227));
    }
}

void paintSuitMarker(cairo_t* cr, int suit) {
    cairo_arc(cr, 8, 8, 7.3, 0, 2 * M_PI);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xC9A227));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    drawSuit(cr, suit, 8, 8.2, 9.5, suitColor(suit));
}

}  // namespace trevolo::art
