#pragma once
#include <string>

namespace trevolo::sdl {

// Where the desktop keeps its preferences and its persistent data folder. The statistics
// files lie in the parent of the data folder.
struct DesktopPaths {
    std::string prefsFile;
    std::string dataFolder;
};

// With a data dir both go under it; otherwise the XDG folders ($XDG_CONFIG_HOME/trevolo,
// $XDG_DATA_HOME/trevolo/data, defaulting to ~/.config and ~/.local/share).
DesktopPaths desktopPaths(const std::string& dataDir);

// Whether a file could be made at the path: its nearest existing folder is writable.
// Nothing is written; a false "yes" still shows at the first failed write.
bool canCreate(const std::string& path);

}  // namespace trevolo::sdl
