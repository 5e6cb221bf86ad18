#pragma once

namespace trevolo::sdl {

// On a connection of its own, sends a message to a window that no longer exists and waits
// for the X server's error. False when no X display opens.
bool sendToAGoneWindow();

}  // namespace trevolo::sdl
