#pragma once
// The summary panels, the digits drawn over them, the house advertisement card and the
// leave question.
#include <cairo.h>

#include "resources/Texts.h"

namespace trevolo::art {

inline constexpr double kPanelW = 900;
// Taller than the table's digits reach, so the last row has room above the frame; the
// game draws the panel scaled down (summary::kPanelScale) to leave a margin on screen.
inline constexpr double kPanelH = 1100;

// Panel `index` of the summary sheet: 0..2 for two players, 3..5 for four; within each
// three, the consecutive-wins record, the fewest-turns record and the statistics.
// Returns the cap height of its smallest caption, in nominal pixels.
double paintSummaryPanel(cairo_t* cr, int index, Language language = Language::Italian);
void paintDigit(cairo_t* cr, int digit);
void paintAdCard(cairo_t* cr, double w, double h, Language language);
// The card that asks before a deal is left; its two answers are buttons over it.
void paintLeaveCard(cairo_t* cr, double w, double h, Language language);
// A dark veil over the table while that card is up.
void paintShade(cairo_t* cr, double w, double h);

// Captions, shared with the tests that read them back.
const char* panelTitle(int index, Language language);
const char* panelSubtitle(int index, Language language);
const char* panelCaption(int index, Language language);  // record panels only
const char* statisticsRowCaption(int row, Language language);

}  // namespace trevolo::art
