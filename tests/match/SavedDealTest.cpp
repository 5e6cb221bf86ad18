// The kept deal's text: what is written reads back the same, and nothing else reads at all.
#include <gtest/gtest.h>

#include <string>

#include "match/MatchScene.h"
#include "match/SavedDeal.h"

namespace trevolo {
namespace {

// A deal some turns in, with columns and a pile, as the game keeps it.
SavedDeal dealInPlay() {
    // The first option seeds the engine; with it fixed at 3, the same deal is played on each run.
    HeadlessApp app(HeadlessOptions{3, Screen{1920, 1080}, "", nullptr});
    registerScenes(app.engine(), SceneOptions{false, false});
    app.prefs().setInt("numPlayer", 4);
    app.engine().loadScene(kGameScene);
    MgrGame* mgr = app.engine().find("MgrGame")->get<MgrGame>();
    // Seat 0 is the human's, so it has to be made automatic too, or play would halt at its first
    // turn waiting for a tap.
    mgr->setAutomatic(0, true);
    SavedDeal deal;
    // Plays in steps of one second and copies the state after each, so the loop's condition looks
    // at the last copy. It stops at three columns or after 1200 simulated seconds, whichever comes
    // first.
    for (int second = 0; second < 1200 && deal.state.columns.size() < 3; ++second) {
        app.runSeconds(1);
        // Leaving before the copy keeps the state of the second before. A finished deal would be
        // refused on reading, so it must not become the sample.
        if (mgr->isDealOver())
            break;
        deal.state = mgr->state();
    }
    // The level has to be one that reading accepts: "esperto" passes, while "maestro" is refused
    // in the cases further down.
    deal.level = "esperto";
    // Gives the human seat back after the self-play: comparing addresses makes seat 0 false and
    // the others true, as in an ordinary game.
    for (SeatState& seat : deal.state.seats)
        seat.automatic = &seat != &deal.state.seats[0];
    return deal;
}

// Played once, at the first call, and then shared, because the self-play is long. It is const, so
// a test that needs changes works on its own copy.
const SavedDeal& sample() {
    static const SavedDeal deal = dealInPlay();
    return deal;
}

TEST(SavedDeal, WhatIsWrittenReadsBackTheSame) {
    SavedDeal deal = sample();
    // The self-play can also stop at its time limit or at the deal's end. This makes sure the
    // sample has the columns the round trip is meant to carry.
    ASSERT_GE(deal.state.columns.size(), 3u);
    deal.extra = nlohmann::json{{"totals", {12, 0, 40, 7}}, {"deal", 3}};
    const std::optional<SavedDeal> back = SavedDeal::fromText(deal.toText());
    ASSERT_TRUE(back);
    // The text gives back the settled form of the state, so the raw snapshot is not what to
    // compare with.
    EXPECT_EQ(back->state, settled(deal.state));
    EXPECT_FALSE(back->state.history.empty());
    EXPECT_EQ(back->level, "esperto");
    EXPECT_EQ(back->extra, deal.extra);
    // Writing what was read gives the same text, which also covers any field the comparisons above
    // leave out.
    EXPECT_EQ(back->toText(), deal.toText());
    // In a deal in play the extra object is optional: left out of the text, it comes back empty
    // and the deal still reads.
    deal.extra.reset();
    EXPECT_FALSE(SavedDeal::fromText(deal.toText())->extra);
}

TEST(SavedDeal, ACutShortTextNeverReads) {
    const std::string text = sample().toText();
    // Tries each proper prefix, from the empty text to the one lacking just the last byte. The
    // full length is left out because that text does read.
    for (std::size_t n = 0; n < text.size(); ++n)
        ASSERT_FALSE(SavedDeal::fromText(text.substr(0, n))) << "cut at " << n;
}

TEST(SavedDeal, ForeignDamagedOrOtherVersionTextsNeverRead) {
    const std::string good = sample().toText();
    // Replaces the first occurrence in the raw text. When the words are not found the good text
    // comes back unchanged, so the case fails twice: here, and again because the text reads.
    auto edited = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const nlohmann::json j = nlohmann::json::parse(good);
    // The kept deal with one thing of it changed.
    auto with = [&j](const nlohmann::json::json_pointer& at, const nlohmann::json& value) {
        // Works on a copy of the parsed deal, so that each case differs from a readable text in
        // one place and its refusal can be put down to that change.
        nlohmann::json k = j;
        k[at] = value;
        return k.dump();
    };
    using Ptr = nlohmann::json::json_pointer;
    // The stock's first card is copied to the pile and also stays in the stock, so it lies in two
    // places.
    nlohmann::json twice = j;
    twice["state"]["discard"].push_back(twice["state"]["stock"][0]);
    nlohmann::json lost = j;
    lost["state"]["stock"].erase(0);
    nlohmann::json badHand = j;
    badHand["state"]["seats"][1]["hand"].push_back("7");
    // The card is moved, not copied: no card is missing or doubled, and its place among the
    // arriving ones is the one thing left to refuse.
    nlohmann::json flying = j;
    flying["state"]["seats"][1]["arriving"].push_back(flying["state"]["stock"][0]);
    flying["state"]["stock"].erase(0);
    // The versions are counted from kVersion, so both neighbours stay wrong when that number
    // changes. The last case puts one byte after a complete text, so reading must also check that
    // nothing follows.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"garbage", "\x01\xff garbage \x7f"},
        {"another JSON", R"({"numPlayer":2,"soundOn":1})"},
        {"an array", "[1,2,3]"},
        {"another game", edited("trevolo-deal", "trevolo-other")},
        {"a later version", with(Ptr("/version"), SavedDeal::kVersion + 1)},
        {"an older version", with(Ptr("/version"), SavedDeal::kVersion - 1)},
        {"no state", with(Ptr("/state"), nullptr)},
        {"a level not in the list", with(Ptr("/level"), "maestro")},
        {"a seat's level not in the list", with(Ptr("/state/seats/2/level"), "maestro")},
        {"three players", with(Ptr("/state/players"), 3)},
        {"a seat that does not play", with(Ptr("/state/current"), 5)},
        {"no seat's turn", with(Ptr("/state/current"), -1)},
        {"a deal being dealt", with(Ptr("/state/dealing"), true)},
        {"a deal over", with(Ptr("/state/dealOver"), true)},
        {"a card twice", twice.dump()},
        {"a card missing", lost.dump()},
        {"a card as text", badHand.dump()},
        {"a card in the air", flying.dump()},
        {"a column that is not a list", with(Ptr("/state/columns"), nlohmann::json::array({7}))},
        {"extra that is not an object", with(Ptr("/extra"), 3)},
        {"a turn count out of range", with(Ptr("/state/turns"), -4)},
        {"trailing bytes", good + "x"},
    };
    // EXPECT, not ASSERT, so one run names every text that was wrongly read.
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(SavedDeal::fromText(text)) << name;
}

TEST(SavedDeal, AMatchBetweenTwoDealsKeepsItsTableItsLeadAndItsObject) {
    // Between deals there are no cards to keep: just the player count, the seat that leads next,
    // the level and the mode's object are set.
    SavedDeal next;
    next.nextDeal = true;
    next.state.players = 4;
    next.state.first = 3;
    next.level = "esperto";
    next.extra = nlohmann::json{{"points", {{"deals", 2}}}};
    const std::optional<SavedDeal> back = SavedDeal::fromText(next.toText());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->nextDeal);
    EXPECT_EQ(back->state.players, 4);
    EXPECT_EQ(back->state.first, 3);
    EXPECT_EQ(back->level, "esperto");
    EXPECT_EQ(back->extra, next.extra);
    EXPECT_EQ(back->toText(), next.toText());

    const nlohmann::json j = nlohmann::json::parse(next.toText());
    auto with = [&j](const char* at, const nlohmann::json& value) {
        nlohmann::json k = j;
        k[nlohmann::json::json_pointer(at)] = value;
        return k.dump();
    };
    // Unlike a deal in play, which reads without its extra object, a match between deals is
    // refused when it is missing.
    nlohmann::json noExtra = j;
    noExtra.erase("extra");
    // A text holds either the next deal or a deal in play; with a valid state added beside "next"
    // it must not read.
    nlohmann::json both = j;
    both["state"] = nlohmann::json::parse(sample().toText())["state"];
    // With two players seats 0 and 2 play, so lead seat 3 is wrong there though right with four.
    // 4294967296 is 2 to the 32nd: cut to 32 bits it would become 0, a valid seat, so the range
    // has to be checked on the full number. The last case adds a key that "next" does not have.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no mode's object", noExtra.dump()},
        {"a deal in play too", both.dump()},
        {"three players", with("/next/players", 3)},
        {"a lead seat that does not play with two", with("/next/players", 2)},
        {"no lead seat", with("/next/first", -1)},
        {"a lead seat far out of range", with("/next/first", 4294967296LL)},
        {"a lead seat as text", with("/next/first", "3")},
        {"something more", with("/next/turns", 4)},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(SavedDeal::fromText(text)) << name;
}

}  // namespace
}  // namespace trevolo
