#pragma once
#include "platform/Node.h"

namespace trevolo {

// The one screen width that takes the alternative layout.
inline constexpr int kLayoutWidth1280 = 1280;
// x of the home, sort and sound buttons in that layout.
inline constexpr float kButtonX1280 = 7.75f;

bool isLayout1280(const Engine& engine);

// Moves a game-scene button to its 1280-pixel place, keeping its height; on any other
// width it stays where the scene put it.
void placeButtonForScreen(Node& button);

}  // namespace trevolo
