#pragma once
#include <string>

namespace trevolo::sdl {

// The folder holding Png/, Sounds/ and Icons/: $TREVOLO_ASSETS, else "assets" beside the
// executable, else share/trevolo of the prefix it is installed in (bin/.. or
// libexec/trevolo/../..), else the build tree's.
std::string assetFolder();

}  // namespace trevolo::sdl
