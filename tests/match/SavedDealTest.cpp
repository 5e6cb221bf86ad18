// The kept deal's text: what is written reads back the same, and nothing else reads at all.
#include <gtest/gtest.h>

#include <string>

#include "match/MatchScene.h"
#include "match/SavedDeal.h"

namespace trevolo {
namespace {

// A deal some turns in, with columns and a pile, as the game keeps it.
SavedDeal dealInPlay() {
    HeadlessApp app(HeadlessOptions{3, Screen{1920, 1080}, "", nullptr});
    registerScenes(app.engine(), SceneOptions{false, false});
    app.prefs().setInt("numPlayer", 4);
    app.engine().loadScene(kGameScene);
    MgrGame* mgr = app.engine().find("MgrGame")->get<MgrGame>();
    mgr->players[0]->setAutomatic(true);
    SavedDeal deal;
    for (int second = 0; second < 1200 && deal.state.columns.size() < 3; ++second) {
        app.runSeconds(1);
        if (mgr->isDealOver())
            break;
        deal.state = mgr->state();
        deal.pile = mgr->pileHistory();
    }
    deal.level = 1;
    for (SeatState& seat : deal.state.seats)
        seat.automatic = &seat != &deal.state.seats[0];
    return deal;
}

const SavedDeal& sample() {
    static const SavedDeal deal = dealInPlay();
    return deal;
}

TEST(SavedDeal, WhatIsWrittenReadsBackTheSame) {
    SavedDeal deal = sample();
    ASSERT_GE(deal.state.columns.size(), 3u);
    deal.extra = nlohmann::json{{"totals", {12, 0, 40, 7}}, {"deal", 3}};
    const std::optional<SavedDeal> back = SavedDeal::fromText(deal.toText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, settled(deal.state));
    EXPECT_EQ(back->pile, deal.pile);
    EXPECT_EQ(back->level, 1);
    EXPECT_EQ(back->extra, deal.extra);
    EXPECT_EQ(back->toText(), deal.toText());
    deal.extra.reset();
    EXPECT_FALSE(SavedDeal::fromText(deal.toText())->extra);
}

TEST(SavedDeal, ACutShortTextNeverReads) {
    const std::string text = sample().toText();
    for (std::size_t n = 0; n < text.size(); ++n)
        ASSERT_FALSE(SavedDeal::fromText(text.substr(0, n))) << "cut at " << n;
}

TEST(SavedDeal, ForeignDamagedOrOtherVersionTextsNeverRead) {
    const std::string good = sample().toText();
    auto edited = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const nlohmann::json j = nlohmann::json::parse(good);
    auto with = [&j](const char* key, const nlohmann::json& value) {
        nlohmann::json k = j;
        k[key] = value;
        return k.dump();
    };
    nlohmann::json twice = j;
    twice["discard"].push_back(twice["stock"][0]);
    nlohmann::json lost = j;
    lost["stock"].erase(0);
    nlohmann::json badHand = j;
    badHand["seats"][1]["hand"].push_back("7");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"garbage", "\x01\xff garbage \x7f"},
        {"another JSON", R"({"numPlayer":2,"soundOn":1})"},
        {"an array", "[1,2,3]"},
        {"another game", edited("trevolo-deal", "trevolo-other")},
        {"a later version", with("version", 2)},
        {"an older version", with("version", 0)},
        {"three players", with("players", 3)},
        {"a seat that does not play", with("current", 5)},
        {"a card twice", twice.dump()},
        {"a card missing", lost.dump()},
        {"a card as text", badHand.dump()},
        {"a column that is not a list", with("columns", nlohmann::json::array({7}))},
        {"extra that is not an object", with("extra", 3)},
        {"a turn count out of range", with("turns", -4)},
        {"trailing bytes", good + "x"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(SavedDeal::fromText(text)) << name;
}

}  // namespace
}  // namespace trevolo
