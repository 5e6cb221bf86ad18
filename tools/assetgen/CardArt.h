#pragma once
// Card faces, jokers, backs, the stock and the suit markers, in a 76 x 104 card box.
#include <cairo.h>

namespace trevolo::art {

inline constexpr double kCardW = 76;
inline constexpr double kCardH = 104;

// Face `index` of the face sheet: suit code x 13 + rank - 1.
void paintCardFace(cairo_t* cr, int index);
// Joker faces: 0 red, 1 black.
void paintJoker(cairo_t* cr, int index);
// Back designs: 0 blue lattice, 1 red rings.
void paintBack(cairo_t* cr, int index);
void paintStock(cairo_t* cr);
void paintSuitMarker(cairo_t* cr, int suit);

}  // namespace trevolo::art
