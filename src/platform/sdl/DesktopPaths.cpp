#include "platform/sdl/DesktopPaths.h"

#include <cstdlib>

#include "platform/FileStore.h"

namespace trevolo::sdl {

namespace {
std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // XDG says relative paths are to be ignored.
    return value && value[0] == '/' ? std::string(value) : fallback;
}
}  // namespace

DesktopPaths desktopPaths(const std::string& dataDir) {
    if (!dataDir.empty()) {
        return {FileStore::join(dataDir, "prefs.json"), FileStore::join(dataDir, "data")};
    }
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv && *homeEnv ? homeEnv : ".";
    const std::string config = envOr("XDG_CONFIG_HOME", FileStore::join(home, ".config"));
    const std::string data = envOr("XDG_DATA_HOME", FileStore::join(home, ".local/share"));
    return {FileStore::join(FileStore::join(config, "trevolo"), "prefs.json"),
            FileStore::join(FileStore::join(data, "trevolo"), "data")};
}

}  // namespace trevolo::sdl
