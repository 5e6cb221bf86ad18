#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "MessageScene.h"
#include "messages/MgrDbFile.h"
#include "messages/SummaryLayout.h"

namespace trevolo {
namespace {

using Lines = std::vector<std::string>;

// What the summary puts on screen, as one line: the panel image and draw order, then each
// row of digits as "x,y:digits", rows top to bottom.
std::string screenOf(Engine& e) {
    std::string panels;
    std::map<float, std::vector<const Node*>, std::greater<>> rows;
    for (const auto& child : e.sceneRoot()->children()) {
        const Sprite* sprite = child->sprite();
        if (child->destroyed() || !sprite)
            continue;
        if (sprite->image.texture != "Png/pnlInfo")
            continue;
        panels += "panel " + std::to_string(sprite->image.index) + "/" +
                  std::to_string(sprite->drawOrder);
        // The digits lie on the panel, which is drawn scaled down to fit every screen.
        EXPECT_FLOAT_EQ(child->scale().x, summary::kPanelScale);
        for (const auto& digit : child->children()) {
            if (!digit->destroyed() && digit->sprite() &&
                digit->sprite()->image.texture == "Png/cifre")
                rows[digit->localPosition().y].push_back(digit.get());
        }
    }
    std::string text = panels.empty() ? "nothing" : panels;
    for (auto& [y, digits] : rows) {
        std::sort(digits.begin(), digits.end(), [](const Node* a, const Node* b) {
            return a->localPosition().x < b->localPosition().x;
        });
        char head[32];
        std::snprintf(head, sizeof head, " %g,%g:", digits.front()->localPosition().x, y);
        text += head;
        for (const Node* d : digits)
            text += std::to_string(d->sprite()->image.index);
    }
    return text;
}

// Runs a summary to its end, noting each change of screen, each sound and each hook with
// the second it happened, counted from the call.
Lines runSummary(MessageScene& s, int plWinner, int numMani, int partCons, int tipoSt) {
    Lines events;
    std::string shown;
    const auto start = s.engine().frame();
    auto note = [&] {
        const std::string at = std::to_string((s.engine().frame() - start) / 60) + "s ";
        for (const auto& clip : s.app.audio().take())
            events.push_back(at + "sound " + clip);
        const std::string now = screenOf(s.engine());
        if (now != shown)
            events.push_back(at + now);
        shown = now;
    };
    s.app.afterFrame = note;
    s.mgr->finePartita(plWinner, numMani, partCons, tipoSt);
    note();
    s.app.runSeconds(25);
    for (const auto& [name, frame] : s.hooks)
        events.push_back(std::to_string((frame - start) / 60) + "s hook " + name);
    return events;
}

void writeStats(MessageScene& s, int tipoSt, const Lines& lines) {
    ASSERT_TRUE(s.app.files().writeLines(MgrDbFile::filePath(s.app.files(), tipoSt), lines));
}

Lines readStats(MessageScene& s, int tipoSt) {
    return s.app.files().readLines(MgrDbFile::filePath(s.app.files(), tipoSt));
}

struct SummaryCase {
    const char* name;
    int plWinner, numMani, partCons, tipoSt;
    Lines before;  // the file as the match flow leaves it; empty: no file
    Lines events;
    Lines after;
};

class Summary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, PlaysShowsAndHandsOn) {
    const SummaryCase& c = GetParam();
    MessageScene s;
    s.app.prefs().setInt("soundOn", 1);
    if (!c.before.empty())
        writeStats(s, c.tipoSt, c.before);
    EXPECT_EQ(runSummary(s, c.plWinner, c.numMani, c.partCons, c.tipoSt), c.events);
    EXPECT_EQ(readStats(s, c.tipoSt), c.after);
}

const char* const kStatsRows11 = " -1,-1.4:1 -1,-2.53:1 -1,-3.65:0 -1,-4.7:0";

INSTANTIATE_TEST_SUITE_P(
    EndOfMatch, Summary,
    ::testing::Values(
        SummaryCase{"FirstWinTwoPlayers",
                    0,
                    7,
                    1,
                    2,
                    {"1", "1", "0", "0", "0"},
                    {"0s sound applause", "0s panel 0/200 0,-3.6:1", "4s sound applause",
                     "4s panel 1/200 0,-3.6:7", "8s sound win",
                     std::string("8s panel 2/300") + kStatsRows11, "18s nothing",
                     "18s hook newMano", "18s hook ad"},
                    {"1", "1", "0", "1", "7"}},
        SummaryCase{"FirstWinFourPlayers",
                    0,
                    12,
                    1,
                    4,
                    {"1", "1", "0", "0", "0"},
                    {"0s sound applause", "0s panel 3/200 0,-3.6:1", "4s sound applause",
                     "4s panel 4/200 0,-3.6:12", "8s sound win",
                     std::string("8s panel 5/300") + kStatsRows11, "18s nothing",
                     "18s hook newMano", "18s hook ad"},
                    {"1", "1", "0", "1", "12"}},
        SummaryCase{"LongerRunEqualTurns",
                    0,
                    7,
                    3,
                    2,
                    {"5", "3", "1", "2", "7"},
                    {"0s sound applause", "0s panel 0/200 0,-3.6:3", "4s sound win",
                     "4s panel 2/300 -1,-1.4:5 -1,-2.53:3 -1,-3.65:1 -1,-4.7:1", "14s nothing",
                     "14s hook newMano", "14s hook ad"},
                    {"5", "3", "1", "3", "7"}},
        SummaryCase{"EqualRunFewerTurns",
                    0,
                    6,
                    2,
                    2,
                    {"5", "3", "1", "2", "7"},
                    {"0s sound applause", "0s panel 1/200 0,-3.6:6", "4s sound win",
                     "4s panel 2/300 -1,-1.4:5 -1,-2.53:3 -1,-3.65:1 -1,-4.7:1", "14s nothing",
                     "14s hook newMano", "14s hook ad"},
                    {"5", "3", "1", "2", "6"}},
        SummaryCase{"NoRecord",
                    0,
                    9,
                    1,
                    2,
                    {"5", "3", "1", "2", "7"},
                    {"0s sound win", "0s panel 2/300 -1,-1.4:5 -1,-2.53:3 -1,-3.65:1 -1,-4.7:1",
                     "10s nothing", "10s hook newMano", "10s hook ad"},
                    {"5", "3", "1", "2", "7"}},
        SummaryCase{
            "ComputerWin",
            2,
            9,
            -1,
            4,
            {"120", "45", "70", "2", "3"},
            {"0s sound lost", "0s panel 5/300 -1,-1.4:120 -1,-2.53:45 -1,-3.65:70 -1,-4.7:5",
             "10s nothing", "10s hook newMano", "10s hook ad"},
            {"120", "45", "70", "2", "3"}},
        SummaryCase{"EmptyStock",
                    -1,
                    30,
                    1,
                    2,
                    {"3", "1", "1", "1", "5"},
                    {"0s panel 2/300 -1,-1.4:3 -1,-2.53:1 -1,-3.65:1 -1,-4.7:1", "10s nothing",
                     "10s hook newMano", "10s hook ad"},
                    {"3", "1", "1", "1", "5"}},
        // Only a hand-edited file has more wins than deals: the rest is drawn as 0.
        SummaryCase{"MoreWinsThanDeals",
                    1,
                    9,
                    -1,
                    2,
                    {"1", "2", "0", "0", "0"},
                    {"0s sound lost", "0s panel 2/300 -1,-1.4:1 -1,-2.53:2 -1,-3.65:0 -1,-4.7:0",
                     "10s nothing", "10s hook newMano", "10s hook ad"},
                    {"1", "2", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Summary, ClearsTheCardCountAndLogsTheRecords) {
    MessageScene s;
    writeStats(s, 2, {"1", "1", "0", "0", "0"});
    runSummary(s, 0, 7, 1, 2);
    EXPECT_EQ(s.numberCard->label()->text, "");
    EXPECT_EQ(s.app.log().take(),
              (Lines{" PL ---> 2 0", "NUOVO RECORD !!! CONS 1", "NUOVO RECORD !!! VELO 7"}));
    // The other table size is left alone.
    EXPECT_FALSE(s.app.files().exists(MgrDbFile::filePath(s.app.files(), 4)));
}

TEST(Summary, PlaysNothingWithSoundOff) {
    MessageScene s;
    s.app.prefs().setInt("soundOn", 0);
    const Lines events = runSummary(s, 0, 7, 1, 2);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const std::string& e) {
        return e.find("sound") != std::string::npos;
    }));
}

TEST(Summary, DigitsRunRightwardFromTheirStart) {
    MessageScene s;
    s.mgr->displayVal("120", -1.0f, -1.4f);
    ASSERT_EQ(s.mgr->lsCifre.size(), 3u);
    const int images[] = {1, 2, 0};
    const float xs[] = {-1.0f, -0.6f, -0.2f};
    for (int i = 0; i < 3; ++i) {
        const Node* d = s.mgr->lsCifre[i];
        EXPECT_EQ(d->sprite()->image.index, images[i]);
        EXPECT_EQ(d->sprite()->drawOrder, 301);
        EXPECT_NEAR(d->localPosition().x, xs[i], 1e-5);
        EXPECT_FLOAT_EQ(d->localPosition().y, -1.4f);
        EXPECT_FLOAT_EQ(d->scale().x, 2.5f);
        EXPECT_FLOAT_EQ(d->scale().y, 2.5f);
    }
    std::vector<Node*> shown = s.mgr->lsCifre;
    s.mgr->removeCifre();
    EXPECT_TRUE(s.mgr->lsCifre.empty());
    for (const Node* d : shown)
        EXPECT_TRUE(d->destroyed());
}

struct RecordCase {
    int tipo, val, tipoSt;
    Lines stored;
    bool isRecord;
};

class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, BeatsTheStoredValueOnly) {
    const RecordCase& c = GetParam();
    MessageScene s;
    if (!c.stored.empty())
        writeStats(s, c.tipoSt, c.stored);
    EXPECT_EQ(s.mgr->chkRecord(c.tipo, c.val, c.tipoSt), c.isRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Summary, Record,
    ::testing::Values(RecordCase{1, 3, 2, {"9", "5", "4", "3", "8"}, false},  // equal run
                      RecordCase{1, 3, 2, {"9", "5", "4", "2", "8"}, true},
                      RecordCase{1, 1, 2, {"9", "5", "4", "2", "8"}, false},
                      RecordCase{2, 7, 4, {}, true},                          // no record yet
                      RecordCase{2, 8, 2, {"9", "5", "4", "2", "8"}, false},  // equal turns
                      RecordCase{2, 9, 2, {"9", "5", "4", "2", "8"}, false},
                      RecordCase{2, 5, 2, {"9", "5", "4", "2", "8"}, true},
                      RecordCase{3, 1, 2, {"9", "5", "4", "2", "8"}, false}));

}  // namespace
}  // namespace trevolo
