// The points of a points match: what the cards left in a hand cost, whose hands count, and
// when the match ends.
#include <gtest/gtest.h>

#include <sstream>

#include "rules/DealScore.h"
#include "rules/MatchScore.h"
#include "rules/TestCards.h"

namespace trevolo {
namespace {

std::vector<int> codes(const std::string& words) {
    std::vector<int> out;
    std::istringstream in(words);
    for (std::string w; in >> w;)
        out.push_back(test::codeOf(w));
    return out;
}

struct HandCase {
    const char* hand;
    bool opened;
    int points;
};

class HandPenalty : public testing::TestWithParam<HandCase> {};

TEST_P(HandPenalty, CostsWhatIsLeft) {
    const HandCase& c = GetParam();
    EXPECT_EQ(points::handPenalty(codes(c.hand), c.opened), c.points);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandPenalty,
                         testing::Values(HandCase{"X", true, 25},      // a joker left
                                         HandCase{"Y' 7c", true, 32},  // the other joker face
                                         HandCase{"Ah", true, 11},     // an ace
                                         HandCase{"Kc Qs' Jd Tc", true, 40},
                                         HandCase{"2c 9d'", true, 11}, HandCase{"", true, 0},
                                         // never opened: 100 whatever it holds
                                         HandCase{"2c", false, 100},
                                         HandCase{"X Y Ah Kc Qs Jd 9c 9d", false, 100}));

// A deal with four seats: west went out, north holds a joker and an ace, east never opened.
std::array<points::SeatAtEnd, 4> fourSeats() {
    return {{{true, true, codes("5c 5d")},
             {true, true, {}},
             {true, true, codes("X Ah")},
             {true, false, codes("2c 3c")}}};
}

TEST(DealPoints, TheWinnerPaysNothingAndTheEmptyStockScoresEverySeat) {
    EXPECT_EQ(points::dealPoints(fourSeats(), 1), (std::array<int, 4>{10, 0, 36, 100}));
    // Nobody went out: every seat pays, the one with the fewest cards too.
    auto seats = fourSeats();
    seats[1].hand = codes("Kd");
    EXPECT_EQ(points::dealPoints(seats, -1), (std::array<int, 4>{10, 10, 36, 100}));
    // Two players: the empty seats between them take nothing, whatever they hold.
    seats[1].playing = seats[3].playing = false;
    EXPECT_EQ(points::dealPoints(seats, 0), (std::array<int, 4>{0, 0, 36, 0}));
}

TEST(MatchEnd, ALoneLowestTotalWinsOnceATotalReaches101AndATieDealsAgain) {
    MatchScore score;  // two players: seats 0 and 2
    score.addDeal({0, 0, 100, 0});
    EXPECT_FALSE(score.over()) << "no total has reached 101";
    score.addDeal({40, 0, 0, 0});
    EXPECT_FALSE(score.over()) << "100 is not yet 101";
    score.addDeal({60, 0, 0, 0});
    EXPECT_EQ(score.total, (std::array<int, 4>{100, 0, 100, 0}));
    score.addDeal({1, 0, 1, 0});
    EXPECT_FALSE(score.over()) << "both at 101: the tie for the lowest plays another deal";
    EXPECT_EQ(score.deals, 4);
    score.addDeal({0, 0, 7, 0});
    EXPECT_TRUE(score.over());
    EXPECT_EQ(score.winner, 0);
    EXPECT_EQ(score.deal, (std::array<int, 4>{0, 0, 7, 0}));
    const MatchScore ended = score;
    score.addDeal({50, 0, 0, 0});
    EXPECT_EQ(score, ended) << "an ended match takes no more deals";
    score.restart();
    EXPECT_EQ(score, MatchScore{});
}

TEST(MatchEnd, OnlyTheLowestMattersWithFourPlayers) {
    MatchScore score{4};
    score.addDeal({120, 30, 30, 60});
    EXPECT_FALSE(score.over()) << "west and north share the lowest";
    score.addDeal({0, 25, 0, 0});
    EXPECT_EQ(score.winner, 2);
}

TEST(MatchScoreJson, RoundTripsAndRefusesWhatTheGameNeverWrites) {
    MatchScore score{4};
    score.addDeal({12, 0, 100, 36});
    const auto back = MatchScore::fromJson(nlohmann::json::parse(score.toJson().dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, score);

    const auto refused = [&](const char* key, nlohmann::json value) {
        nlohmann::json j = score.toJson();
        j[key] = std::move(value);
        return !MatchScore::fromJson(j);
    };
    EXPECT_TRUE(refused("players", 3));
    EXPECT_TRUE(refused("total", {12, 0, -1, 36}));
    EXPECT_TRUE(refused("total", {12, 0, 100}));
    EXPECT_TRUE(refused("deal", {12, 0, 101, 36})) << "a deal above its seat's total";
    EXPECT_TRUE(refused("winner", 0)) << "a winner the totals do not make";
    EXPECT_TRUE(refused("deals", "1"));
    EXPECT_FALSE(MatchScore::fromJson(nlohmann::json::array()));
    MatchScore two;
    two.addDeal({0, 0, 0, 0});
    nlohmann::json j = two.toJson();
    j["total"] = {0, 5, 0, 0};
    j["deal"] = {0, 5, 0, 0};
    EXPECT_FALSE(MatchScore::fromJson(j)) << "points for a seat that does not play";
}

}  // namespace
}  // namespace trevolo
