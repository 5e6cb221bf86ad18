#pragma once

namespace trevolo::sdl {

// Under LeakSanitizer only: keeps every library loaded so far in memory until exit. SDL
// unloads the GL drivers it loaded when the window goes; the blocks those drivers still
// hold would then look lost, with no name to suppress them by, while our own leaks must
// still be reported. Kept mapped, their blocks stay reachable and are no leak at all. Does
// nothing in other builds.
void keepLibrariesForLeakCheck();

}  // namespace trevolo::sdl
