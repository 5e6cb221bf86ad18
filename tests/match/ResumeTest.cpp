// A game closed mid-deal and started again goes on with the deal; a kept deal that cannot
// be read costs nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScriptCommand.h"
#include "match/MatchScene.h"
#include "menus/StoreNotice.h"
#include "scenes/DealKeeper.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct DataDir {
    fs::path path = fs::temp_directory_path() /
                    ("trevolo-resume-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataDir() { fs::remove_all(path); }
    fs::path save() const { return path / "data" / savedgame::kFileName; }
    fs::path stats() const { return path / "stati2"; }
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// One run of the game, as `trevolo script` plays it.
std::vector<json> play(const std::string& script, const DataDir& dir, bool menu = false,
                       int players = 2) {
    std::istringstream in(script);
    ScriptOptions options;
    options.dataDir = dir.path.string();
    options.menu = menu;
    options.players = players;
    return runScript(in, options);
}

// The match in a dump: every card's place, whose turn, the seats' flags.
json matchOf(const json& dump) {
    json out;
    for (const char* key : {"current", "first", "turns", "streak", "stock", "stockLabel", "discard",
                            "table", "dealOver"})
        out[key] = dump.at(key);
    for (const json& seat : dump.at("seats"))
        out["seats"].push_back({seat.at("hand"), seat.at("opened"), seat.at("drawn")});
    return out;
}

const char* const kToTheDraw = "wait 18.1\ntap stock\nwait 1\n";

TEST(Resume, AGameClosedAfterTheDrawGoesOnWhereItWas) {
    DataDir dir;
    const std::vector<json> before =
        play(std::string(kToTheDraw) + "dump\nquit\ntap hand 0\ntap discard\ndump\n", dir);
    ASSERT_EQ(before.size(), 1u) << "nothing runs after quit";
    const std::vector<json> after =
        play("dump\ntap button resume\nwait 1\ndump\ntap hand 0\ntap discard\nwait 1\ndump\n", dir,
             true);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].value("resumable", false), true);
    EXPECT_EQ(after[1].at("scene"), "Game");
    EXPECT_FALSE(after[1].contains("resumable"));
    EXPECT_EQ(matchOf(after[1]), matchOf(before[0]));
    EXPECT_EQ(after[1].at("stats"), before[0].at("stats")) << "not counted again as started";
    EXPECT_EQ(after[2].at("current"), 2) << "the discard passes the turn";
    EXPECT_EQ(after[2].at("discard").size(), before[0].at("discard").size() + 1);
}

// A data folder whose game plays against the chosen computer level.
void chooseLevel(const DataDir& dir, int level) {
    if (level != 0)
        writeAll(dir.path / "prefs.json", "{\"computerLevel\": " + std::to_string(level) + "}\n");
}

TEST(Resume, AResumedDealPlaysOnAsOneNeverClosed) {
    for (const int level : {0, 1})
        for (const int players : {2, 4}) {
            SCOPED_TRACE(std::to_string(players) + " players, level " + std::to_string(level));
            const std::string toDraw =
                players == 4 ? "wait 33.7\ntap stock\nwait 1\n" : std::string(kToTheDraw);
            const std::string discard = "tap hand 0\ntap discard\n";
            // A computer turn later (all of them, with four), the human's turn waits.
            const std::string later = "wait 90\ndump\n";
            DataDir never;
            chooseLevel(never, level);
            const json played = play(toDraw + discard + later, never, false, players).at(0);
            ASSERT_EQ(played.at("current"), 0);
            ASSERT_LT(played.at("stock").get<int>(), players == 4 ? 54 : 80) << "the computer drew";

            DataDir afterDraw;
            chooseLevel(afterDraw, level);
            play(toDraw + "quit\n", afterDraw, false, players);
            const json resumed =
                play("tap button resume\nwait 1\n" + discard + later, afterDraw, true, players)
                    .at(0);
            EXPECT_EQ(matchOf(resumed), matchOf(played));

            // Closed while a computer seat plays: its turn starts again and makes the same moves.
            DataDir inComputerTurn;
            chooseLevel(inComputerTurn, level);
            play(toDraw + discard + "wait 2.5\nquit\n", inComputerTurn, false, players);
            const json again =
                play("tap button resume\n" + later, inComputerTurn, true, players).at(0);
            EXPECT_EQ(matchOf(again), matchOf(played));
            EXPECT_EQ(again.at("stats"), played.at("stats"));
            EXPECT_EQ(again.at("prefs").value("computerLevel", 0), level);
        }
}

TEST(Resume, APointsMatchGoesOnWithItsScoreAndAPlainDealStaysPlain) {
    DataDir dir;
    writeAll(dir.path / "prefs.json", "{\"pointsMatch\": 1}\n");
    play(std::string(kToTheDraw) + "quit\n", dir);
    json kept = json::parse(readAll(dir.save()));
    ASSERT_TRUE(kept.contains("extra"));
    // Three deals into the match, as a score this game writes.
    kept["extra"]["points"]["total"] = {40, 0, 67, 0};
    kept["extra"]["points"]["deal"] = {12, 0, 30, 0};
    kept["extra"]["points"]["deals"] = 3;
    writeAll(dir.save(), kept.dump() + "\n");
    // The mode is the kept deal's, whatever the menu says now.
    writeAll(dir.path / "prefs.json", "{\"pointsMatch\": 0}\n");
    const json resumed = play("tap button resume\nwait 1\ndump\n", dir, true).at(0);
    ASSERT_TRUE(resumed.contains("scores"));
    EXPECT_EQ(resumed.at("scores").at("total"), json({40, 0, 67, 0}));
    EXPECT_EQ(resumed.at("seats").at(0).at("drawn"), true);

    DataDir plain;
    play(std::string(kToTheDraw) + "quit\n", plain);
    writeAll(plain.path / "prefs.json", "{\"pointsMatch\": 1}\n");
    const json again = play("tap button resume\nwait 1\ndump\n", plain, true).at(0);
    EXPECT_EQ(again.at("scene"), "Game");
    EXPECT_FALSE(again.contains("scores"));
}

const Node* live(Engine& e, const std::string& name) {
    const Node* n = e.find(name);
    return n && !n->destroyed() ? n : nullptr;
}

// A kept deal from a real game, and statistics that must come through untouched.
std::string keptDeal() {
    DataDir dir;
    play(std::string(kToTheDraw) + "quit\n", dir);
    return readAll(dir.save());
}

TEST(ResumeFaults, ADamagedKeptDealIsSaidOnceAndCostsNothingElse) {
    const std::string good = keptDeal();
    ASSERT_TRUE(SavedDeal::fromText(good.substr(0, good.size() - 1)));
    std::string otherVersion = good;
    const std::string version = "\"version\":" + std::to_string(SavedDeal::kVersion);
    otherVersion.replace(otherVersion.find(version), version.size(), "\"version\":7");
    std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n binary \xff\xfe"},
        {"another version", otherVersion},
        {"two lines", good + good},
        {"foreign", "{\"numPlayer\":4}\n"}};
    for (std::size_t n = 1; n + 1 < good.size(); n += 97)
        cases.push_back({"cut at " + std::to_string(n), good.substr(0, n)});
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        DataDir dir;
        writeAll(dir.save(), text);
        const std::string stats = "5\n3\n1\n2\n9\n";
        writeAll(dir.stats(), stats);
        HeadlessApp app(HeadlessOptions{1, Screen{844, 390}, dir.path.string(), nullptr});
        Engine& e = app.engine();
        registerScenes(e);
        e.loadScene(kMenuScene);
        ASSERT_NE(live(e, savedgame::kDamagedSaveNoticeName), nullptr);
        EXPECT_EQ(live(e, savedgame::kDamagedSaveNoticeName)->label()->text,
                  "Partita salvata illeggibile: non si può riprendere");
        EXPECT_EQ(live(e, std::string(savedgame::kResumeButtonName) + "Box"), nullptr);
        EXPECT_EQ(readAll(dir.stats()), stats);
        e.loadScene(kMenuScene);
        EXPECT_EQ(live(e, savedgame::kDamagedSaveNoticeName), nullptr) << "said once";
        e.loadScene(kGameScene);
        app.runSeconds(20);
        EXPECT_EQ(MgrDbFile::getStatistiche(app.files(), 2, 1), 6) << "the game goes on";
        EXPECT_EQ(MgrDbFile::getStatistiche(app.files(), 2, 5), 9);
    }
}

TEST(ResumeFaults, KeptDealsCutAtEveryByteReadAsNone) {
    const std::string good = keptDeal();
    DataDir dir;
    HeadlessApp app(HeadlessOptions{1, Screen{844, 390}, dir.path.string(), nullptr});
    for (std::size_t n = 0; n + 1 < good.size(); ++n) {
        writeAll(dir.save(), good.substr(0, n));
        bool damaged = false;
        ASSERT_FALSE(savedgame::read(app.engine(), &damaged)) << n;
        // An emptied file is how a dropped deal looks.
        EXPECT_EQ(damaged, n != 0) << n;
        EXPECT_FALSE(savedgame::read(app.engine(), &damaged));
        EXPECT_FALSE(damaged) << "dropped once found";
    }
}

TEST(ResumeFaults, AnUnwritableDataFolderIsSaidOnceAndTheGamePlays) {
    DataDir dir;
    const fs::path blocker = dir.path / "blocked";
    writeAll(blocker, "not a folder");
    HeadlessApp app(HeadlessOptions{1, Screen{844, 390}, (blocker / "trevolo").string(), nullptr});
    Engine& e = app.engine();
    registerScenes(e);
    app.prefs().setInt("numPlayer", 2);
    e.loadScene(kGameScene);
    app.runSeconds(20);
    ASSERT_TRUE(e.storeWriteFailed());
    e.loadScene(kMenuScene);
    ASSERT_NE(live(e, kStoreNoticeName), nullptr);
    EXPECT_EQ(MgrDbFile::getStatistiche(app.files(), 2, 1), 1);
    // Kept in memory meanwhile, the deal still goes on from the menu.
    EXPECT_NE(live(e, std::string(savedgame::kResumeButtonName) + "Box"), nullptr);
    e.loadScene(kMenuScene);
    EXPECT_EQ(live(e, kStoreNoticeName), nullptr) << "said once";
}

TEST(ResumeFaults, AKillDuringTheWriteLeavesTheLastWholeDeal) {
    DataDir dir;
    play(std::string(kToTheDraw) + "quit\n", dir);
    const std::string before = readAll(dir.save());
    ASSERT_TRUE(SavedDeal::fromText(before.substr(0, before.size() - 1)));
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DiskFileStore store((dir.path / "data").string());
        store.beforeRename = [] { ::kill(::getpid(), SIGKILL); };
        store.writeLines(dir.save().string(), {std::string(4000, 'x')});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(dir.save()), before);
    // The next game clears what the killed write left and goes on with the deal.
    const std::vector<json> after = play("tap button resume\nwait 1\ndump\n", dir, true);
    EXPECT_EQ(after.at(0).at("seats").at(0).at("drawn"), true);
    for (const auto& entry : fs::directory_iterator(dir.path / "data"))
        EXPECT_EQ(entry.path().filename(), savedgame::kFileName);
}

}  // namespace
}  // namespace trevolo
