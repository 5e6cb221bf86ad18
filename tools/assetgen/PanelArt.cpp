#include "PanelArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Painter.h"
#include "SuitShapes.h"
#include "messages/SummaryLayout.h"
#include "resources/Texts.h"

namespace trevolo::art {

namespace {
using namespace summary;

// Digits are placed by the game in scene units from the panel centre; these are the
// same places in panel pixels (100 per unit, y down).
double panelX(double units) {
    return kPanelW / 2 + units * 100;
}
double panelY(double units) {
    return kPanelH / 2 - units * 100;
}

// A digit image is 16 x 24 nominal pixels; its figure fills about 82% of the height.
constexpr double kDigitHalfWidth = 16 * kDigitScale / 2;
constexpr double kFigureHalfHeight = 24 * kDigitScale * 0.82 / 2;
constexpr double kFrameWidth = 4;

const Rgba kInk = hex(0x1F3A2B);
// Every caption is at least this big, so that it reads on the smallest screens.
constexpr double kCaptionSize = 46;

// The smallest cap height of the captions painted on the current panel.
double smallestCap = 0;
void noteCaption(cairo_t* cr, const TextStyle& style) {
    const double cap = textHeight(cr, "H", style);
    smallestCap = smallestCap > 0 ? std::min(smallestCap, cap) : cap;
}
const Rgba kGold = hex(0xC9A227);

void panelOutline(cairo_t* cr) {
    const double inset = kFrameWidth / 2;
    roundedRect(cr, inset, inset, kPanelW - 2 * inset, kPanelH - 2 * inset, 44);
}

void panelFrame(cairo_t* cr) {
    panelOutline(cr);
    fillVertical(cr, 0, hex(0xFFFAEE), kPanelH, hex(0xF0E4C6));
    // Header band.
    roundedRect(cr, 24, 24, kPanelW - 48, 140, 30);
    fillVertical(cr, 24, hex(0x2C7A4B), 164, hex(0x174D2E));
    roundedRect(cr, 24, 24, kPanelW - 48, 140, 30);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void header(cairo_t* cr, int index, Language language) {
    const TextStyle title =
        fitted(cr, panelTitle(index, language), {76, Weight::Bold, hex(0xFFF3C4)}, 780);
    textOutlined(cr, panelTitle(index, language), kPanelW / 2, 94, title, hex(0x0D2A19), 5);
    const TextStyle sub =
        fitted(cr, panelSubtitle(index, language), {kCaptionSize, Weight::Bold, kInk}, 800);
    noteCaption(cr, sub);
    textCentered(cr, panelSubtitle(index, language), kPanelW / 2, 218, sub);
    cairo_move_to(cr, 160, 258);
    cairo_line_to(cr, kPanelW - 160, 258);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void trophy(cairo_t* cr, double cx, double cy) {
    setColor(cr, hex(0xE8B923));
    cairo_move_to(cr, cx - 90, cy - 110);
    cairo_line_to(cr, cx + 90, cy - 110);
    cairo_curve_to(cr, cx + 90, cy + 10, cx + 40, cy + 40, cx + 14, cy + 46);
    cairo_line_to(cr, cx + 14, cy + 80);
    cairo_line_to(cr, cx - 14, cy + 80);
    cairo_line_to(cr, cx - 14, cy + 46);
    cairo_curve_to(cr, cx - 40, cy + 40, cx - 90, cy + 10, cx - 90, cy - 110);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8A6400));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 92, cy - 66, 34, 0, 2 * M_PI);
        cairo_set_line_width(cr, 12);
        setColor(cr, hex(0xE8B923));
        cairo_stroke(cr);
    }
    roundedRect(cr, cx - 70, cy + 78, 140, 36, 8);
    setColor(cr, hex(0x7A4F1D));
    cairo_fill(cr);
    starPath(cr, cx, cy - 44, 40);
    setColor(cr, hex(0xFFF3C4));
    cairo_fill(cr);
}

void stopwatch(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 22, cy - 132, 44, 30, 6);
    setColor(cr, hex(0x4A4A4A));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 108, 0, 2 * M_PI);
    setColor(cr, hex(0xE8B923));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8A6400));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 86, 0, 2 * M_PI);
    setColor(cr, hex(0xFFFDF5));
    cairo_fill(cr);
    setColor(cr, kInk);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + 70 * std::cos(a), cy + 70 * std::sin(a));
        cairo_line_to(cr, cx + 82 * std::cos(a), cy + 82 * std::sin(a));
    }
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 42, cy - 42);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 64);
    setColor(cr, hex(0xC8102E));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void valueBox(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 14);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void recordPanel(cairo_t* cr, int index, Language language) {
    const bool streak = index % 3 == 0;
    if (streak)
        trophy(cr, kPanelW / 2, 430);
    else
        stopwatch(cr, kPanelW / 2, 440);
    const TextStyle caption =
        fitted(cr, panelCaption(index, language), {58, Weight::Bold, kInk}, 820);
    noteCaption(cr, caption);
    textCentered(cr, panelCaption(index, language), kPanelW / 2, 640, caption);
    const double y = panelY(kRecordY);
    const double left = panelX(kRecordX) - kDigitHalfWidth - 26;
    valueBox(cr, left, y - 48, 300, 96);
    const TextStyle label{50, Weight::Bold, kInk};
    noteCaption(cr, label);
    textAt(cr, (streak ? texts::kArtRun : texts::kArtTurns).in(language), left - 24, y + 17, label,
           Anchor::Right);
}

// A caption left of its value box, on one line or, when too long, two broken at the space
// nearest the middle; centred on the row either way.
void rowCaption(cairo_t* cr, const std::string& text, double y, double width,
                const TextStyle& caption) {
    constexpr double kLeft = 26;
    // Text widths do not scale quite in step with the size, so a fitted line may run over
    // by a hair.
    if (textWidth(cr, text, caption) <= width * 1.02) {
        noteCaption(cr, caption);
        textAt(cr, text, kLeft, y + caption.size * 0.36, caption, Anchor::Left);
        return;
    }
    std::size_t cut = text.rfind(' ', text.size() / 2);
    const std::size_t after = text.find(' ', text.size() / 2);
    if (cut == std::string::npos ||
        (after != std::string::npos && after - text.size() / 2 < text.size() / 2 - cut))
        cut = after;
    const TextStyle fit =
        fitted(cr, text.substr(0, cut), fitted(cr, text.substr(cut + 1), caption, width), width);
    noteCaption(cr, fit);
    textAt(cr, text.substr(0, cut), kLeft, y - 0.12 * fit.size, fit, Anchor::Left);
    textAt(cr, text.substr(cut + 1), kLeft, y + 0.84 * fit.size, fit, Anchor::Left);
}

// The rest (played less won) closes the table as a footer across the panel's foot, tall
// enough for its caption on two lines and its figures well above the frame.
void statisticsFooter(cairo_t* cr, double boxLeft, double captionWidth, const TextStyle& caption,
                      Language language) {
    const double y = panelY(kStatsRowY[3]);
    const double top = y - std::max(kFigureHalfHeight, 0.9 * caption.size) - 10;
    cairo_save(cr);
    panelOutline(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top, kPanelW, kPanelH - top);
    setColor(cr, hex(0xF3E3B5));
    cairo_fill(cr);
    cairo_rectangle(cr, boxLeft, top, kPanelW - boxLeft, kPanelH - top);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, kPanelW, top);
    cairo_move_to(cr, boxLeft, top);
    cairo_line_to(cr, boxLeft, kPanelH);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    rowCaption(cr, statisticsRowCaption(3, language), y, captionWidth, caption);
}

void statisticsPanel(cairo_t* cr, Language language) {
    for (int suit = 0; suit < 4; ++suit)
        drawSuit(cr, suit, kPanelW / 2 + (suit - 1.5) * 120, 430, 80, suitColor(suit));
    const double boxLeft = panelX(kStatsX) - kDigitHalfWidth - 16;
    const double captionWidth = boxLeft - 16 - 26;
    // A caption too long for one line breaks in two (rowCaption); all share one size.
    const TextStyle caption{kCaptionSize, Weight::Bold, kInk};
    // Boxes centred on their figures, as tall as the closest two rows allow.
    double pitch = kPanelH;
    for (int row = 0; row + 1 < 3; ++row)
        pitch = std::min(pitch, panelY(kStatsRowY[row + 1]) - panelY(kStatsRowY[row]));
    const double h = pitch - 34;
    for (int row = 0; row < 3; ++row) {
        const double y = panelY(kStatsRowY[row]);
        valueBox(cr, boxLeft, y - h / 2, kPanelW - 30 - boxLeft, h);
        rowCaption(cr, statisticsRowCaption(row, language), y, captionWidth, caption);
    }
    statisticsFooter(cr, boxLeft, captionWidth, caption, language);
}
}  // namespace

const char* panelTitle(int index, Language language) {
    return (index % 3 == 2 ? texts::kArtStatistics : texts::kArtNewRecord).in(language);
}

const char* panelSubtitle(int index, Language language) {
    return (index < 3 ? texts::kArtGames2 : texts::kArtGames4).in(language);
}

const char* panelCaption(int index, Language language) {
    switch (index % 3) {
        case 0:
            return texts::kArtWinsInARow.in(language);
        case 1:
            return texts::kArtFewestTurns.in(language);
        default:
            return "";
    }
}

const char* statisticsRowCaption(int row, Language language) {
    return texts::kArtRows[row].in(language);
}

double paintSummaryPanel(cairo_t* cr, int index, Language language) {
    smallestCap = 0;
    panelFrame(cr);
    header(cr, index, language);
    if (index % 3 == 2)
        statisticsPanel(cr, language);
    else
        recordPanel(cr, index, language);
    panelOutline(cr);
    setColor(cr, kGold);
    cairo_set_line_width(cr, kFrameWidth);
    cairo_stroke(cr);
    return smallestCap;
}

void paintDigit(cairo_t* cr, int digit) {
    textCentered(cr, std::to_string(digit), 8, 12, TextStyle{26, Weight::Bold, hex(0x13294B)});
}

// The deep blue card with a gold edge that stands over the game: the house advertisement
// and the leave question.
void blueCard(cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 4, w - 8, h - 8, 36);
    fillVertical(cr, 0, hex(0x23406E), h, hex(0x142744));
    roundedRect(cr, 4, 4, w - 8, h - 8, 36);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void paintAdCard(cairo_t* cr, double w, double h, Language language) {
    blueCard(cr, w, h);
    // A light bulb beside the heading.
    cairo_arc(cr, 84, 78, 30, 0, 2 * M_PI);
    setColor(cr, hex(0xFFD45E));
    cairo_fill(cr);
    roundedRect(cr, 70, 104, 28, 20, 4);
    setColor(cr, hex(0xB0B0B0));
    cairo_fill(cr);
    textAt(cr, texts::kArtTip.in(language), 136, 100, TextStyle{56, Weight::Bold, hex(0xFFF3C4)},
           Anchor::Left);
    // The tip's panel ends above the "Salta" button, which the game sets 1.45 units below
    // the card's centre at its lower right.
    const double buttonTop = h / 2 + 145 - 45;
    roundedRect(cr, 36, 150, w - 72, buttonTop - 10 - 150, 20);
    setColor(cr, hex(0xFFFFFF, 0.08));
    cairo_fill(cr);
}

void paintLeaveCard(cairo_t* cr, double w, double h, Language language) {
    blueCard(cr, w, h);
    // The question over the upper half; the game sets the answers 0.55 units below the
    // card's centre.
    const char* question = texts::kArtLeave.in(language);
    const TextStyle style = fitted(cr, question, {50, Weight::Bold, hex(0xFFF3C4)}, w - 80);
    textCentered(cr, question, w / 2, h * 0.3, style);
}

void paintShade(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
}

}  // namespace trevolo::art
