#pragma once
// The app's icon: two cards fanned on the felt, a spade and a heart.
#include <cairo.h>

namespace trevolo::art {

// Paints the icon into a size x size square.
void paintIcon(cairo_t* cr, double size);

}  // namespace trevolo::art
