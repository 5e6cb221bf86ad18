#include "ButtonArt.h"

#include <cmath>
#include <string>

#include "Painter.h"
#include "SuitShapes.h"

namespace trevolo::art {

namespace {
const Rgba kWhite = hex(0xFFFFFF);

// The round 100 x 100 base of the game-scene buttons.
void roundBase(cairo_t* cr) {
    cairo_arc(cr, 50, 50, 45, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 95);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.10, 0.22, 0.16, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.10, 0.07, 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0xFFD45E, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void pill(cairo_t* cr, double w, double h) {
    roundedRect(cr, 5, 5, w - 10, h - 10, (h - 10) / 2);
}

// A pill filled top to bottom and edged.
void framedPill(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, Rgba edge,
                double edgeWidth) {
    pill(cr, w, h);
    fillVertical(cr, 5, top, h - 5, bottom);
    pill(cr, w, h);
    setColor(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}
}  // namespace

void paintPlayerButton(cairo_t* cr, double w, double h, int players, bool chosen,
                       Language language) {
    pill(cr, w, h);
    if (chosen)
        fillVertical(cr, 5, hex(0xFFE48A), h - 5, hex(0xE0A526));
    else
        fillVertical(cr, 5, hex(0x000000, 0.30), h - 5, hex(0x000000, 0.45));
    pill(cr, w, h);
    setColor(cr, chosen ? hex(0x7A4F00) : hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, chosen ? 5 : 3);
    cairo_stroke(cr);
    const Rgba ink = chosen ? hex(0x3A2500) : hex(0xE8E8E8);
    // Little figures, one per player.
    for (int i = 0; i < players; ++i) {
        const double x = 52 + i * 19 - (players - 1) * 9.5 + 9.5;
        cairo_arc(cr, x, h / 2 - 14, 7, 0, 2 * M_PI);
        setColor(cr, ink);
        cairo_fill(cr);
        cairo_arc(cr, x, h / 2 + 14, 12, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    const std::string text = std::to_string(players) + texts::kArtPlayers.in(language);
    const TextStyle style = fitted(cr, text, {46, Weight::Bold, ink}, w - 150);
    textCentered(cr, text, w / 2 + 40, h / 2, style);
}

void paintPlayButton(cairo_t* cr, double w, double h, Language language) {
    pill(cr, w, h);
    fillVertical(cr, 5, hex(0x45C47A), h - 5, hex(0x1C7443));
    pill(cr, w, h);
    setColor(cr, hex(0xFFD45E));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 48, h / 2 - 30);
    cairo_line_to(cr, 96, h / 2);
    cairo_line_to(cr, 48, h / 2 + 30);
    cairo_close_path(cr);
    setColor(cr, kWhite);
    cairo_fill(cr);
    const char* play = texts::kArtPlay.in(language);
    const TextStyle style = fitted(cr, play, TextStyle{72, Weight::Bold, kWhite}, w - 170);
    textOutlined(cr, play, (110 + w - 30) / 2, h / 2, style, hex(0x0D3A20), 5);
}

void paintHomeButton(cairo_t* cr) {
    roundBase(cr);
    setColor(cr, kWhite);
    cairo_move_to(cr, 50, 22);
    cairo_line_to(cr, 78, 48);
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 70, 76);
    cairo_line_to(cr, 57, 76);
    cairo_line_to(cr, 57, 60);
    cairo_line_to(cr, 43, 60);
    cairo_line_to(cr, 43, 76);
    cairo_line_to(cr, 30, 76);
    cairo_line_to(cr, 30, 48);
    cairo_line_to(cr, 22, 48);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void paintSortButton(cairo_t* cr, int index) {
    roundBase(cr);
    if (index == 0) {
        const Rgba light[4] = {kWhite, kWhite, hex(0xFF6B6B), hex(0xFF6B6B)};
        const double pos[4][2] = {{37, 37}, {63, 37}, {37, 63}, {63, 63}};
        const int order[4] = {1, 2, 0, 3};  // spade, heart / club, diamond
        for (int i = 0; i < 4; ++i)
            drawSuit(cr, order[i], pos[i][0], pos[i][1], 22, light[order[i]]);
    } else {
        textCentered(cr, "A23", 50, 44, TextStyle{26, Weight::Bold, kWhite});
        cairo_move_to(cr, 28, 66);
        cairo_line_to(cr, 70, 66);
        setColor(cr, hex(0xFFD45E));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, 76, 66);
        cairo_line_to(cr, 66, 59);
        cairo_line_to(cr, 66, 73);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void paintSoundButton(cairo_t* cr, int index) {
    roundBase(cr);
    setColor(cr, kWhite);
    cairo_move_to(cr, 24, 40);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 52, 26);
    cairo_line_to(cr, 52, 74);
    cairo_line_to(cr, 36, 60);
    cairo_line_to(cr, 24, 60);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (index == 0) {
        for (double r : {12.0, 22.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 54, 50, r, -M_PI / 4, M_PI / 4);
        }
        cairo_stroke(cr);
    } else {
        setColor(cr, hex(0xFF5A5A));
        cairo_move_to(cr, 60, 40);
        cairo_line_to(cr, 78, 60);
        cairo_move_to(cr, 78, 40);
        cairo_line_to(cr, 60, 60);
        cairo_stroke(cr);
    }
}

void paintSkipButton(cairo_t* cr, double w, double h, Language language) {
    framedPill(cr, w, h, hex(0x5C6B80), hex(0x2E3A4A), hex(0xFFFFFF, 0.7), 3);
    const char* skip = texts::kArtSkip.in(language);
    const TextStyle style = fitted(cr, skip, TextStyle{40, Weight::Bold, kWhite}, w - 120);
    textCentered(cr, skip, (28 + w - 80) / 2, h / 2, style);
    for (int i = 0; i < 2; ++i) {
        const double x = w - 70 + i * 18;
        cairo_move_to(cr, x, h / 2 - 14);
        cairo_line_to(cr, x + 16, h / 2);
        cairo_line_to(cr, x, h / 2 + 14);
        cairo_close_path(cr);
    }
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void paintQuitButton(cairo_t* cr, double w, double h, Language language) {
    framedPill(cr, w, h, hex(0x8E3A3A), hex(0x4E1A1A), hex(0xFFD45E, 0.9), 3);
    // A door left open, an arrow leaving through it.
    const double cy = h / 2;
    cairo_rectangle(cr, 34, cy - 22, 26, 44);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 48, cy);
    cairo_line_to(cr, 76, cy);
    cairo_stroke(cr);
    cairo_move_to(cr, 84, cy);
    cairo_line_to(cr, 72, cy - 10);
    cairo_line_to(cr, 72, cy + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    const char* quit = texts::kArtQuit.in(language);
    const TextStyle style = fitted(cr, quit, TextStyle{42, Weight::Bold, kWhite}, w - 120);
    textCentered(cr, quit, (96 + w - 24) / 2, cy, style);
}

void paintAnswerButton(cairo_t* cr, double w, double h, int index, Language language) {
    const bool yes = index == 0;
    // "Sì" in the play button's green, "No" in the skip button's slate.
    if (yes)
        framedPill(cr, w, h, hex(0x45C47A), hex(0x1C7443), hex(0xFFD45E), 4);
    else
        framedPill(cr, w, h, hex(0x5C6B80), hex(0x2E3A4A), hex(0xFFFFFF, 0.7), 3);
    const char* text = (yes ? texts::kArtYes : texts::kArtNo).in(language);
    const TextStyle style = fitted(cr, text, TextStyle{44, Weight::Bold, kWhite}, w - 60);
    textCentered(cr, text, w / 2, h / 2, style);
}

void paintTextButton(cairo_t* cr, double w, double h, bool lit) {
    pill(cr, w, h);
    if (lit)
        fillVertical(cr, 5, hex(0xFFE48A), h - 5, hex(0xE0A526));
    else
        fillVertical(cr, 5, hex(0x1E4A33, 0.95), h - 5, hex(0x0A2416, 0.95));
    pill(cr, w, h);
    setColor(cr, lit ? hex(0x7A4F00) : hex(0xFFD45E, 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void paintRoundBlank(cairo_t* cr) {
    roundBase(cr);
}

void paintVeil(cairo_t* cr, double w, double h, int index) {
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, index == 0 ? hex(0x0E2E1D) : hex(0x000000, 0.62));
    cairo_fill(cr);
}

void paintCardHighlight(cairo_t* cr, double w, double h) {
    // Soft glow outside, a bright line on the card's own edge (the card is 76 x 104).
    for (int i = 0; i < 4; ++i) {
        const double inset = 1.5 + i * 1.5;
        roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 9 - i);
        setColor(cr, hex(0xFFD22E, 0.22 + 0.18 * i));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

}  // namespace trevolo::art
