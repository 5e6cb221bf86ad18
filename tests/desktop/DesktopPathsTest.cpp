#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/DesktopPaths.h"

namespace trevolo::sdl {
namespace {

struct PathCase {
    const char* name;
    std::string dataDir;
    std::optional<std::string> configHome;
    std::optional<std::string> dataHome;
    std::string prefsFile;
    std::string dataFolder;
};

void setOrUnset(const char* key, const std::optional<std::string>& value) {
    if (value)
        ::setenv(key, value->c_str(), 1);
    else
        ::unsetenv(key);
}

class DesktopPathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DesktopPathsTest, PutsPreferencesAndDataWhereTheUserExpects) {
    const PathCase& c = GetParam();
    ::setenv("HOME", "/home/ada", 1);
    setOrUnset("XDG_CONFIG_HOME", c.configHome);
    setOrUnset("XDG_DATA_HOME", c.dataHome);
    const DesktopPaths paths = desktopPaths(c.dataDir);
    EXPECT_EQ(paths.prefsFile, c.prefsFile);
    EXPECT_EQ(paths.dataFolder, c.dataFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopPathsTest,
    ::testing::Values(
        PathCase{"defaults", "", std::nullopt, std::nullopt, "/home/ada/.config/trevolo/prefs.json",
                 "/home/ada/.local/share/trevolo/data"},
        PathCase{"xdg", "", "/cfg", "/share", "/cfg/trevolo/prefs.json", "/share/trevolo/data"},
        PathCase{"relativeXdgIgnored", "", "cfg", "share", "/home/ada/.config/trevolo/prefs.json",
                 "/home/ada/.local/share/trevolo/data"},
        PathCase{"dataDirWins", "/tmp/t", "/cfg", "/share", "/tmp/t/prefs.json", "/tmp/t/data"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trevolo::sdl
