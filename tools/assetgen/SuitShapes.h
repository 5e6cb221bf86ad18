#pragma once
#include <cairo.h>

#include "Painter.h"

namespace trevolo::art {

// Suit codes as the game numbers them: 0 clubs, 1 spades, 2 hearts, 3 diamonds.
bool isRedSuit(int suit);
Rgba suitColor(int suit);

// A suit symbol `size` pixels tall centred on (cx, cy); upsideDown turns it half a turn,
// as the pips on the lower half of a card are drawn.
void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgba color,
              bool upsideDown = false);

// A five-pointed star of outer radius r.
void starPath(cairo_t* cr, double cx, double cy, double r, double innerRatio = 0.45);

}  // namespace trevolo::art
