#pragma once
#include "platform/Node.h"

namespace trevolo {

// The one screen width that takes the alternative layout.
inline constexpr int kLayoutWidth1280 = 1280;

bool isLayout1280(const Engine& engine);

// Puts a game-scene button at its place in the button table (GameLayout.h), sized for a
// finger on this screen; a button not in the table stays where the scene put it.
void placeButtonForScreen(Node& button);

}  // namespace trevolo
