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

// A scratch folder named after the process id and the running test, so that test processes running
// side by side do not meet. The name comes from current_test_info(), which is null outside a test,
// so build one only while a test runs. The constructor empties what an earlier run may have left,
// and the destructor removes the folder.
struct DataDir {
    fs::path path = fs::temp_directory_path() /
                    ("trevolo-resume-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataDir() { fs::remove_all(path); }
    // The kept deal lies in the data subfolder, while the statistics and prefs.json lie directly
    // in the data folder.
    fs::path save() const { return path / "data" / savedgame::kFileName; }
    fs::path stats() const { return path / "stati2"; }
};

// Reads the bytes unchanged, so two results can be compared exactly. A file that is missing gives
// an empty string, not an error.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file and creates its folder first. The unnamed stream closes at the end of
// the statement, so the text is complete before the next line reads it.
void writeAll(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// One run of the game, as `trevolo script` plays it.
std::vector<json> play(const std::string& script, const DataDir& dir, bool menu = false,
                       int players = 2) {
    // The result holds one entry for each dump the script reached. With menu set the run begins in
    // the menu, where the resume button is; without it the script starts in a game.
    std::istringstream in(script);
    ScriptOptions options;
    options.dataDir = dir.path.string();
    options.menu = menu;
    options.players = players;
    return runScript(in, options);
}

// The match in a dump: every card's place, whose turn, the seats' flags.
json matchOf(const json& dump) {
    // Picks the fields by name and leaves out the rest, such as statistics and scores, which the
    // tests compare on their own. at() throws when a field is missing, so an incomplete dump fails
    // the test instead of comparing equal to another incomplete one.
    json out;
    for (const char* key : {"current", "first", "turns", "streak", "stock", "stockLabel", "discard",
                            "table", "dealOver"})
        out[key] = dump.at(key);
    for (const json& seat : dump.at("seats"))
        out["seats"].push_back({seat.at("hand"), seat.at("opened"), seat.at("drawn")});
    return out;
}

// 18.1 seconds are the 1086 frames a two-seat deal takes to reach the human's first turn. The last
// second lets the drawn card arrive in the hand.
const char* const kToTheDraw = "wait 18.1\ntap stock\nwait 1\n";

TEST(Resume, AGameClosedAfterTheDrawGoesOnWhereItWas) {
    DataDir dir;
    const std::vector<json> before =
        play(std::string(kToTheDraw) + "dump\nquit\ntap hand 0\ntap discard\ndump\n", dir);
    // The script has two dumps, but the second stands after quit, so a single result also proves
    // that the taps in between were not played.
    ASSERT_EQ(before.size(), 1u) << "nothing runs after quit";
    const std::vector<json> after =
        play("dump\ntap button resume\nwait 1\ndump\ntap hand 0\ntap discard\nwait 1\ndump\n", dir,
             true);
    ASSERT_EQ(after.size(), 3u);
    // The first dump is taken in the menu, where resumable tells that a kept deal was found. Once
    // the game scene is running the field is gone.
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
    // Level 0 is what a game without the preference plays, so nothing is written for it. The check
    // on computerLevel further down reads a missing value as 0 for the same reason.
    if (level != 0)
        writeAll(dir.path / "prefs.json", "{\"computerLevel\": " + std::to_string(level) + "}\n");
}

TEST(Resume, AResumedDealPlaysOnAsOneNeverClosed) {
    for (const int level : {0, 1})
        for (const int players : {2, 4}) {
            SCOPED_TRACE(std::to_string(players) + " players, level " + std::to_string(level));
            // Four hands take longer to deal: 2022 frames, or 33.7 seconds, before the stock can
            // be tapped.
            const std::string toDraw =
                players == 4 ? "wait 33.7\ntap stock\nwait 1\n" : std::string(kToTheDraw);
            const std::string discard = "tap hand 0\ntap discard\n";
            // A computer turn later (all of them, with four), the human's turn waits.
            const std::string later = "wait 90\ndump\n";
            DataDir never;
            chooseLevel(never, level);
            const json played = play(toDraw + discard + later, never, false, players).at(0);
            ASSERT_EQ(played.at("current"), 0);
            // After the human's draw the stock is 55 - 1 = 54 with four seats and 81 - 1 = 80 with
            // two. Anything lower shows that a computer seat has drawn, so the comparison covers
            // real computer play.
            ASSERT_LT(played.at("stock").get<int>(), players == 4 ? 54 : 80) << "the computer drew";

            DataDir afterDraw;
            chooseLevel(afterDraw, level);
            play(toDraw + "quit\n", afterDraw, false, players);
            // The discard that the first run made before closing is made here after resuming. From
            // then on both games must go the same way, through the computer's turns and back to
            // the human.
            const json resumed =
                play("tap button resume\nwait 1\n" + discard + later, afterDraw, true, players)
                    .at(0);
            EXPECT_EQ(matchOf(resumed), matchOf(played));

            // Closed while a computer seat plays: its turn starts again and makes the same moves.
            DataDir inComputerTurn;
            chooseLevel(inComputerTurn, level);
            // The turn has already passed when the game closes, so the resumed script makes no
            // human move of its own and only waits for the computer to play.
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
    // Plays a real points match up to the draw to get a kept deal in the true format. Only the
    // score inside it is edited afterwards.
    play(std::string(kToTheDraw) + "quit\n", dir);
    json kept = json::parse(readAll(dir.save()));
    ASSERT_TRUE(kept.contains("extra"));
    // Three deals into the match, as a score this game writes.
    kept["extra"]["points"]["total"] = {40, 0, 67, 0};
    kept["extra"]["points"]["deal"] = {12, 0, 30, 0};
    kept["extra"]["points"]["deals"] = 3;
    // The kept deal is a single line of JSON closed by a newline, so the newline has to be added
    // back after dump().
    writeAll(dir.save(), kept.dump() + "\n");
    // The mode is the kept deal's, whatever the menu says now.
    writeAll(dir.path / "prefs.json", "{\"pointsMatch\": 0}\n");
    const json resumed = play("tap button resume\nwait 1\ndump\n", dir, true).at(0);
    ASSERT_TRUE(resumed.contains("scores"));
    EXPECT_EQ(resumed.at("scores").at("total"), json({40, 0, 67, 0}));
    EXPECT_EQ(resumed.at("seats").at(0).at("drawn"), true);

    DataDir plain;
    play(std::string(kToTheDraw) + "quit\n", plain);
    // The opposite case: the deal was kept as a plain one, and turning the points mode on
    // afterwards must not give it scores.
    writeAll(plain.path / "prefs.json", "{\"pointsMatch\": 1}\n");
    const json again = play("tap button resume\nwait 1\ndump\n", plain, true).at(0);
    EXPECT_EQ(again.at("scene"), "Game");
    EXPECT_FALSE(again.contains("scores"));
}

// A points match chosen in the menu, whose first deal the human wins at its first turn
// while north, never opened, takes 100.
const char* const kPointsMenu = "wait 0.1\ntap button home\ntap button mode\n";
// Cards go out in turn, human first, so the human gets the 1st, 3rd, 5th code and so on: 26, 39,
// 52 (kings), 25, 38, 51 (queens), 24, 37, 50 (jacks), 23, 36, 49 (tens) and 11, the jack of
// clubs. Code 60 is the first discard and 10, the 10 of clubs, is the human's draw.
const char* const kFirstDeck =
    "deck 26 2 39 3 52 5 25 6 38 27 51 28 24 29 37 55 50 57 23 58 36 70 49 71 11 90 60 10 22 1 4 7 "
    "8 9 12 13 14 15 16 17 18 19 20 21 30 31 32 33 34 35 40 41 42 43 44 45 46 47 48 53 54 56 59 61 "
    "62 63 64 65 66 67 68 69 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 91 92 93 94 95 "
    "96 97 98 99 100 101 102 103 104 105 106 107 108\n";
// The next deal's stack: the human goes out again, north takes 100 more and the match ends.
const char* const kSecondDeck =
    "deck 2 26 4 39 6 52 8 25 16 38 18 51 20 24 22 37 28 50 30 23 32 36 34 49 42 11 100 44 10 1 3 "
    "5 7 9 12 13 14 15 17 19 21 27 29 31 33 35 40 41 43 45 46 47 48 53 54 55 56 57 58 59 60 61 62 "
    "63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 "
    "94 95 96 97 98 99 101 102 103 104 105 106 107 108\n";

// Plays the stacked hand out in one turn. The first twelve cards, four sets of three, go to the
// table together. Of the two cards left one is attached to column 0 and the other is the closing
// discard. The waits let the cards arrive before the next tap counts on their positions, so this
// works only with a hand dealt in that order.
std::string goOut() {
    std::string taps = "tap stock\nwait 1\n";
    for (int i = 0; i < 12; ++i)
        taps += "tap hand " + std::to_string(i) + "\n";
    return taps + "tap table\nwait 1\ntap hand 1\ntap column 0\nwait 1\ntap hand 0\ntap discard\n";
}

// The deck line has to come before the tap on play, because the stack is used by the shuffle that
// follows. For a plain deal the tap on the mode button is simply left out.
std::string firstDealWon(bool points) {
    return std::string(points ? kPointsMenu : "wait 0.1\ntap button home\n") + kFirstDeck +
           "tap button play\nwait 18.1\n" + goOut();
}

// std::to_string writes a double with six decimals, so 20 becomes "wait 20.000000".
std::string waitThenQuit(double seconds) {
    return "wait " + std::to_string(seconds) + "\nquit\n";
}

TEST(ResumeBetweenDeals, APointsMatchClosedBetweenTwoDealsGoesOnWithItsTotals) {
    DataDir never;
    // The reference run, never closed. Its 52.1 seconds are 34 between the two deals plus the 18.1
    // of dealing, which is why the closing at 45 seconds below falls in the middle of the dealing.
    const json next = play(firstDealWon(true) + "wait 52.1\ndump\n", never).at(0);
    ASSERT_EQ(next.at("scores").at("total"), json({0, 0, 100, 0}));
    ASSERT_EQ(next.at("first"), 2) << "north leads the second deal";
    // On the summary, on the score sheet, before the next deal and while it is dealt: that
    // deal, left unplayed, stays counted as started, as any deal left before its end.
    const std::vector<std::pair<double, int>> closings = {{1, 0}, {20, 0}, {30, 0}, {45, 1}};
    for (const auto& [closedAfter, leftUnplayed] : closings) {
        SCOPED_TRACE(closedAfter);
        DataDir dir;
        play(firstDealWon(true) + waitThenQuit(closedAfter), dir);
        // After resuming, 18.1 seconds are enough: the summary and the score sheet are not shown
        // again, and the next deal starts straight away.
        const std::vector<json> after =
            play("dump\ntap button resume\nwait 18.1\ndump\n", dir, true);
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0].value("resumable", false), true);
        EXPECT_EQ(after[1].at("scene"), "Game");
        EXPECT_EQ(after[1].at("dealOver"), false);
        EXPECT_EQ(after[1].at("scores"), next.at("scores"));
        EXPECT_EQ(after[1].at("first"), next.at("first"));
        EXPECT_EQ(after[1].at("current"), next.at("current"));
        // The uninterrupted run has started two deals. Closed at 45 seconds, the second had
        // already been counted, and dealing it anew counts once more, which makes 3.
        EXPECT_EQ(after[1].at("stats").at("2").at(0).get<int>(),
                  next.at("stats").at("2").at(0).get<int>() + leftUnplayed)
            << "the next deal is counted as started, once";
        EXPECT_EQ(readAll(dir.path / "partite2"), readAll(never.path / "partite2"))
            << "the match is not counted again";
        // The deal now kept carries the match on: one deal scored before it.
        const json kept = json::parse(readAll(dir.save()));
        // A deal in progress is kept under "state". Between two deals a kept match has "next"
        // instead, with the seats and the lead of the deal to come, as in the hand-made JSON of
        // the following test.
        EXPECT_TRUE(kept.contains("state"));
        EXPECT_EQ(kept.at("extra").at("points").at("deals"), 1);
        EXPECT_EQ(kept.at("extra").at("points").at("total"), json({0, 0, 100, 0}));
    }
}

TEST(ResumeBetweenDeals, AFinishedMatchOrAPlainDealThatEndedKeepsNothing) {
    // The second deck line runs while the first deal is being wound up, in time for the next
    // shuffle. North leads that deal, so the 20 seconds let it finish its turn before the human
    // goes out. In that stack the human's cards are at the even places, since north is dealt to
    // first.
    const std::string matchWon =
        firstDealWon(true) + kSecondDeck + "wait 52.1\nwait 20\n" + goOut();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a match won, on its last sheet", matchWon + waitThenQuit(25)},
        {"a match won, its new match being dealt", matchWon + waitThenQuit(45)},
        {"a plain deal won", firstDealWon(false) + waitThenQuit(25)},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        DataDir dir;
        play(script, dir);
        // A fresh run that opens the menu must find nothing to resume, neither from the finished
        // deal nor from the new one that had not reached its first turn.
        EXPECT_FALSE(play("dump\n", dir, true).at(0).contains("resumable"));
    }
    // A kept match whose score is over, or lacks, cannot go on: said once, as any damage.
    const json over = {{"game", "trevolo-deal"},
                       {"version", SavedDeal::kVersion},
                       {"level", "normale"},
                       {"next", {{"players", 2}, {"first", 0}}},
                       {"extra",
                        {{"points",
                          {{"players", 2},
                           {"total", {0, 0, 200, 0}},
                           {"deal", {0, 0, 100, 0}},
                           {"deals", 2},
                           {"winner", 0}}}}}};
    json noScore = over;
    noScore["extra"] = json::object();
    // Winner and total are put back to a match that could go on, so that only the number of seats
    // is at odds: 4 in "next" against 2 in the score.
    json otherTable = over;
    otherTable["next"]["players"] = 4;
    otherTable["extra"]["points"]["winner"] = -1;
    otherTable["extra"]["points"]["total"] = {0, 0, 100, 0};
    for (const json& kept : {over, noScore, otherTable}) {
        DataDir dir;
        writeAll(dir.save(), kept.dump() + "\n");
        HeadlessApp app(HeadlessOptions{1, Screen{844, 390}, dir.path.string(), nullptr});
        bool damaged = false;
        // The first read reports the damage and drops the file. The second finds nothing and sets
        // the flag back to false, so a caller may reuse the same variable.
        EXPECT_FALSE(savedgame::read(app.engine(), &damaged)) << kept.dump();
        EXPECT_TRUE(damaged);
        EXPECT_FALSE(savedgame::read(app.engine(), &damaged));
        EXPECT_FALSE(damaged) << "dropped once found";
    }
}

// find can still return a node that has been destroyed. Such a node counts as absent here, so null
// means that nothing of that name is in the scene any more.
const Node* live(Engine& e, const std::string& name) {
    const Node* n = e.find(name);
    return n && !n->destroyed() ? n : nullptr;
}

// A kept deal from a real game, and statistics that must come through untouched.
std::string keptDeal() {
    DataDir dir;
    play(std::string(kToTheDraw) + "quit\n", dir);
    // The text is read into the result before dir goes out of scope and deletes the folder, so
    // callers get a copy that no longer depends on any file.
    return readAll(dir.save());
}

TEST(ResumeFaults, ADamagedKeptDealIsSaidOnceAndCostsNothingElse) {
    const std::string good = keptDeal();
    // fromText takes the line without its closing newline, hence the shortened text. The check
    // makes sure that the undamaged deal is readable, as otherwise each case below would pass for
    // the wrong reason.
    ASSERT_TRUE(SavedDeal::fromText(good.substr(0, good.size() - 1)));
    std::string otherVersion = good;
    const std::string version = "\"version\":" + std::to_string(SavedDeal::kVersion);
    // If the version text were not found, replace would throw for a position past the end, so the
    // case cannot silently test an unchanged deal.
    otherVersion.replace(otherVersion.find(version), version.size(), "\"version\":7");
    std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n binary \xff\xfe"},
        {"another version", otherVersion},
        {"two lines", good + good},
        {"foreign", "{\"numPlayer\":4}\n"}};
    // Starts at 1 because an empty file means no kept deal, not a damaged one. It stops before
    // size - 1, because that cut would lose only the newline and leave the whole deal in place.
    for (std::size_t n = 1; n + 1 < good.size(); n += 97)
        cases.push_back({"cut at " + std::to_string(n), good.substr(0, n)});
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        DataDir dir;
        writeAll(dir.save(), text);
        // Five counters, one to a line. The new game raises the first, deals started, from 5 to 6,
        // and the last must still be 9 at the end.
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
        // 20 seconds are more than the 18.1 of a two-seat deal, so the new game is past its first
        // turn when the counters are read.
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
    // An ordinary file stands where a folder is needed. No folder can be created below it whatever
    // rights the user has, so the writes fail even for an administrator.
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
    // Nothing reached the disk, yet the count is 1: the statistics of this run are served from
    // memory.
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
    // The child kills itself in the hook just before the rename, so the new text never takes the
    // place of the old file. If the hook were not called, _exit would end the child with a normal
    // status and without running destructors, which would delete the folder the parent still
    // needs.
    if (child == 0) {
        DiskFileStore store((dir.path / "data").string());
        store.beforeRename = [] { ::kill(::getpid(), SIGKILL); };
        store.writeLines(dir.save().string(), {std::string(4000, 'x')});
        ::_exit(0);
    }
    // Starts at 0, which reads as a normal exit. Only a child that really died by a signal gets
    // past the assertion below.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(dir.save()), before);
    // The next game clears what the killed write left and goes on with the deal.
    const std::vector<json> after = play("tap button resume\nwait 1\ndump\n", dir, true);
    EXPECT_EQ(after.at(0).at("seats").at(0).at("drawn"), true);
    // After the next game the kept deal is the only file left in the folder, so nothing from the
    // killed write has stayed behind.
    for (const auto& entry : fs::directory_iterator(dir.path / "data"))
        EXPECT_EQ(entry.path().filename(), savedgame::kFileName);
}

}  // namespace
}  // namespace trevolo
