#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/FallbackFileStore.h"
#include "platform/FileStore.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path =
        fs::temp_directory_path() /
        ("trevolo-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(FileStore, SplitsEveryLineEnding) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"1\n2\n", {"1", "2"}},
        {"1\r\n2\r\n", {"1", "2"}},
        {"1\r2\r", {"1", "2"}},
        {"1\n\n3", {"1", "", "3"}},
        {"1\r\n\r2", {"1", "", "2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileStore::splitLines(c.text), c.lines) << c.text;
}

TEST(FileStore, PathHelpers) {
    EXPECT_EQ(FileStore::parentFolder("/a/b/data"), "/a/b");
    EXPECT_EQ(FileStore::join("/a/b", "stati2"), "/a/b/stati2");
    EXPECT_EQ(FileStore::join("/a/b/", "stati2"), "/a/b/stati2");
}

TEST(FileStore, DiskWriteIsAtomic) {
    TempDir dir;
    DiskFileStore store((dir.path / "data").string());
    const std::string file = (dir.path / "stati2").string();
    ASSERT_TRUE(store.writeLines(file, {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(store.readLines(file), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    // A crash between writing and renaming leaves the old file whole.
    store.beforeRename = [] { throw std::runtime_error("crash"); };
    EXPECT_THROW(store.writeLines(file, {"9"}), std::runtime_error);
    EXPECT_EQ(store.readLines(file).size(), 5u);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path))
        entries += e.is_regular_file();
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(FileStore, UnwritableFolderReportsFailure) {
    TempDir dir;
    fs::create_directories(dir.path);
    std::ofstream(dir.path / "blocker") << "x";
    DiskFileStore store((dir.path / "data").string());
    EXPECT_FALSE(store.writeLines((dir.path / "blocker" / "stati2").string(), {"1"}));
    MemoryFileStore memory;
    memory.readOnly = true;
    EXPECT_FALSE(memory.writeLines("/x", {"1"}));
    EXPECT_FALSE(memory.exists("/x"));
}

TEST(FallbackFileStore, KeepsWhatCannotBeWrittenAndSaysSoOnce) {
    MemoryFileStore disk;
    disk.writeLines("/old", {"1"});
    disk.readOnly = true;
    FallbackFileStore files(disk);
    int heard = 0;
    files.onFirstFailure([&] { ++heard; });
    EXPECT_EQ(files.readLines("/old"), std::vector<std::string>{"1"});
    EXPECT_FALSE(files.writeLines("/old", {"2"})) << "the caller still learns it failed";
    EXPECT_FALSE(files.writeLines("/new", {"3"}));
    EXPECT_EQ(files.readLines("/old"), std::vector<std::string>{"2"});
    EXPECT_TRUE(files.exists("/new"));
    // A read-change-write counts on from what is kept.
    const auto addOne = [](std::vector<std::string> lines) {
        return std::vector<std::string>{
            std::to_string(lines.empty() ? 1 : std::stoi(lines[0]) + 1)};
    };
    EXPECT_FALSE(files.updateLines("/count", addOne));
    EXPECT_FALSE(files.updateLines("/count", addOne));
    EXPECT_EQ(files.readLines("/count"), std::vector<std::string>{"2"});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(files.writeFailed());

    disk.readOnly = false;
    EXPECT_TRUE(files.writeLines("/old", {"4"}));
    EXPECT_EQ(disk.readLines("/old"), std::vector<std::string>{"4"});
    EXPECT_EQ(files.readLines("/old"), std::vector<std::string>{"4"});

    int late = 0;
    files.onFirstFailure([&] { ++late; });
    EXPECT_EQ(late, 1) << "a listener attached after the failure hears it at once";
}

TEST(Preferences, MissingIntReadsZeroAndFileSurvivesRestart) {
    TempDir dir;
    DiskFileStore store((dir.path / "data").string());
    const std::string file = (dir.path / "prefs.json").string();
    {
        FilePreferences prefs(store, file);
        EXPECT_EQ(prefs.getInt("soundOn"), 0);
        EXPECT_FALSE(prefs.hasKey("soundOn"));
        prefs.setInt("numPlayer", 4);
        prefs.setString("timeLastView", "2026-12-23 10:00:00");
    }
    FilePreferences again(store, file);
    EXPECT_EQ(again.getInt("numPlayer"), 4);
    EXPECT_EQ(again.getString("timeLastView"), "2026-12-23 10:00:00");
}

TEST(Preferences, DamagedFileIsIgnored) {
    TempDir dir;
    DiskFileStore store((dir.path / "data").string());
    const std::string file = (dir.path / "prefs.json").string();
    fs::create_directories(dir.path);
    std::ofstream(file) << "{not json";
    FilePreferences prefs(store, file);
    EXPECT_EQ(prefs.getInt("numPlayer"), 0);
    prefs.setInt("numPlayer", 2);
    FilePreferences again(store, file);
    EXPECT_EQ(again.getInt("numPlayer"), 2);
}

// A value of the wrong type, or out of range, reads as missing and the next write of its
// key replaces it for good.
TEST(Preferences, DamagedValueIsReplacedByTheNextWriteOfItsKey) {
    const char* damaged[] = {"\"four\"", "4.5", "null", "99999999999", "[4]", "true", "{}"};
    for (const char* value : damaged) {
        TempDir dir;
        DiskFileStore store((dir.path / "data").string());
        const std::string file = (dir.path / "prefs.json").string();
        fs::create_directories(dir.path);
        std::ofstream(file) << "{\"numPlayer\":" << value << ",\"timeLastView\":7}";
        {
            FilePreferences prefs(store, file);
            EXPECT_EQ(prefs.getInt("numPlayer"), 0) << value;
            EXPECT_EQ(prefs.getString("timeLastView"), "") << value;
            prefs.setInt("numPlayer", 4);
            prefs.setString("timeLastView", "2026-12-23 10:00:00");
        }
        FilePreferences again(store, file);
        EXPECT_EQ(again.getInt("numPlayer"), 4) << value;
        EXPECT_EQ(again.getString("timeLastView"), "2026-12-23 10:00:00") << value;
    }
}

// One byte that is not UTF-8 damages only the key or the text that holds it.
TEST(Preferences, AStrayByteLosesOnlyTheEntryHoldingIt) {
    TempDir dir;
    DiskFileStore store((dir.path / "data").string());
    const std::string file = (dir.path / "prefs.json").string();
    fs::create_directories(dir.path);
    std::ofstream(file) << "{\"computerLevel\":1,\"numPlayer\":4,\"rulesLang\":\"e\xFFn\","
                           "\"le\xC0vel\":2,\"timeLastView\":\"2026-12-23 10:00:00\","
                           "\"name\":\"Nicol\xC3\xB2\",\"half\":\"\xE2\x82\"}";
    FilePreferences prefs(store, file);
    EXPECT_EQ(prefs.getInt("computerLevel"), 1);
    EXPECT_EQ(prefs.getInt("numPlayer"), 4);
    EXPECT_EQ(prefs.getString("timeLastView"), "2026-12-23 10:00:00");
    EXPECT_EQ(prefs.getString("name"), "Nicol\xC3\xB2") << "well-formed UTF-8 stays";
    EXPECT_FALSE(prefs.hasKey("rulesLang"));
    EXPECT_FALSE(prefs.hasKey("half")) << "a sequence cut short";
    EXPECT_EQ(prefs.ints().size() + prefs.strings().size(), 4u);
}

// A file far bigger than the game writes is not read, and the next change writes a small one.
TEST(Preferences, AHugeFileIsIgnoredAndReplacedBySmallOne) {
    TempDir dir;
    DiskFileStore store((dir.path / "data").string());
    const std::string file = (dir.path / "prefs.json").string();
    fs::create_directories(dir.path);
    std::ofstream(file) << "{\"numPlayer\":4,\"junk\":\""
                        << std::string(FilePreferences::kMaxFileBytes, 'x') << "\"}";
    FilePreferences prefs(store, file);
    EXPECT_EQ(prefs.getInt("numPlayer"), 0);
    EXPECT_FALSE(prefs.hasKey("junk"));
    prefs.setInt("numPlayer", 2);
    EXPECT_LT(fs::file_size(file), 100u);
    EXPECT_EQ(FilePreferences(store, file).getInt("numPlayer"), 2);
}

// The id of a process that has ended.
pid_t deadProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Only a write's own temporary name whose process is gone: "NAME.tmpPID", nothing else.
TEST(FileStore, StaleTemporariesOfThisFileAreRemoved) {
    TempDir dir;
    fs::create_directories(dir.path);
    const std::string dead = std::to_string(deadProcess());
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> removed = {"stati2.tmp" + dead};
    const std::vector<std::string> kept = {"stati2",
                                           "stati2.tmp" + alive,
                                           "stati2.tmp" + dead + "x",
                                           "stati2.tmp",
                                           "stati2.tmpabc",
                                           "stati2.tmp0" + dead,
                                           "stati2.tmp-" + dead,
                                           "stati4.tmp" + dead,
                                           "xstati2.tmp" + dead,
                                           "stati2.tmp" + dead + ".bak"};
    for (const auto& name : removed)
        std::ofstream(dir.path / name) << "1\n";
    for (const auto& name : kept)
        std::ofstream(dir.path / name) << "1\n";
    DiskFileStore store((dir.path / "data").string());
    store.removeStaleTemporaries((dir.path / "stati2").string());
    for (const auto& name : removed)
        EXPECT_FALSE(fs::exists(dir.path / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir.path / name)) << name;
}

TEST(Preferences, StartRemovesStaleTemporaries) {
    TempDir dir;
    fs::create_directories(dir.path);
    const fs::path stale = dir.path / ("prefs.json.tmp" + std::to_string(deadProcess()));
    std::ofstream(stale) << "{\"numPlayer\":";
    DiskFileStore store((dir.path / "data").string());
    FilePreferences prefs(store, (dir.path / "prefs.json").string());
    EXPECT_FALSE(fs::exists(stale));
}

TEST(Random, RangeIsUniformAndSeedable) {
    Random a(42), b(42);
    std::vector<int> counts(7);
    for (int i = 0; i < 70000; ++i) {
        const int v = a.range(7);
        ASSERT_EQ(v, b.range(7));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++counts[v];
    }
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
}

}  // namespace
}  // namespace trevolo
