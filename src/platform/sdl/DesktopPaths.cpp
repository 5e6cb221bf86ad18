#include "platform/sdl/DesktopPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

bool canCreate(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
    while (!folder.empty() && !fs::exists(folder, ec)) {
        if (folder == folder.parent_path())
            break;
        folder = folder.parent_path();
    }
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace trevolo::sdl
