#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menus/StoreNotice.h"
#include "messages/MgrDbFile.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

// A data folder that can never be made: its parent is a plain file.
struct BlockedDataDir {
    fs::path blocker = fs::temp_directory_path() /
                       ("trevolo-blocked-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    BlockedDataDir() { std::ofstream(blocker) << "not a folder"; }
    ~BlockedDataDir() { fs::remove(blocker); }
    std::string path() const { return (blocker / "trevolo").string(); }
};

const Node* notice(Engine& e) {
    const Node* n = e.find(kStoreNoticeName);
    return n && !n->destroyed() ? n : nullptr;
}

TEST(StoreNotice, AnUnwritableDataFolderIsSaidOnceInTheMenuAndDealsStillCount) {
    BlockedDataDir dir;
    HeadlessOptions options;
    options.dataDir = dir.path();
    HeadlessApp app(options);
    Engine& e = app.engine();
    registerScenes(e);
    e.loadScene(kMenuScene);
    // Opening the menu stores the player count: that first failed write is said at once.
    ASSERT_TRUE(e.storeWriteFailed());
    ASSERT_NE(notice(e), nullptr);
    EXPECT_EQ(notice(e)->label()->text, "Statistiche non salvate: spazio non scrivibile");

    for (int deal = 1; deal <= 2; ++deal) {
        e.loadScene(kGameScene);
        app.runSeconds(2);
        EXPECT_EQ(MgrDbFile::getStatistiche(app.files(), 2, 1), deal)
            << "the deals started are kept in memory";
        e.loadScene(kMenuScene);
        EXPECT_EQ(notice(e), nullptr) << "said only once";
    }
    EXPECT_FALSE(fs::exists(dir.path()));
    std::size_t logged = 0;
    for (const auto& line : app.log().lines())
        logged += line.find("STATISTICHE NON SALVATE") != std::string::npos;
    EXPECT_EQ(logged, 2u) << "one line for each failed statistics write, as before";
}

TEST(StoreNotice, AFailureDuringADealWaitsForTheMenu) {
    HeadlessApp app;
    Engine& e = app.engine();
    registerScenes(e);
    e.loadScene(kGameScene);
    e.noteStoreWriteFailed();
    EXPECT_EQ(notice(e), nullptr);
    e.loadScene(kMenuScene);
    EXPECT_NE(notice(e), nullptr);
}

}  // namespace
}  // namespace trevolo
