#pragma once
#include "platform/Geometry.h"
#include "platform/sdl/SdlWindow.h"

namespace trevolo::sdl {

// Clicks the left button at a drawable pixel as a user would: the pointer moves there and a
// button press and release are queued, for handleEvents to turn into a tap. False when
// SDL refuses the events.
bool pushMouseTap(const SdlWindow& window, Vec2 drawablePixel);

}  // namespace trevolo::sdl
