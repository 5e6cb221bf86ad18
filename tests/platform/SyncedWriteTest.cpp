// A write reaches the disk before it counts: the new file is synced before it is renamed
// into place, and its folder after, so a power cut cannot leave an empty file. fsync is
// interposed here to see which files and folders are synced.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileStore.h"

namespace {
std::vector<std::string> syncedPaths;
}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    std::error_code error;
    syncedPaths.push_back(
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string());
    return real(fd);
}

namespace trevolo {
namespace {

namespace fs = std::filesystem;

TEST(FileStore, WriteSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
    const fs::path dir = fs::temp_directory_path() / ("trevolo-sync-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    DiskFileStore store((dir / "data").string());
    const std::string file = (dir / "stati2").string();
    const std::string temp = file + ".tmp" + std::to_string(::getpid());

    std::vector<std::string> syncedBeforeRename;
    store.beforeRename = [&] { syncedBeforeRename = syncedPaths; };
    syncedPaths.clear();
    ASSERT_TRUE(store.writeLines(file, {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(syncedBeforeRename, std::vector<std::string>{temp});
    EXPECT_EQ(syncedPaths, (std::vector<std::string>{temp, fs::canonical(dir).string()}));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace trevolo
