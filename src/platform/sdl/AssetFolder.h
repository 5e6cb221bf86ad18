#pragma once
#include <string>

namespace trevolo::sdl {

// The folder holding Png/ and Sounds/: $TREVOLO_ASSETS, else "assets" beside the
// executable, else the build tree's.
std::string assetFolder();

}  // namespace trevolo::sdl
