#include <gtest/gtest.h>

#include <algorithm>

#include "cards/UtilGame.h"
#include "match/MatchScene.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

// Frame by frame, the scene shows the record.
void runShowingRecord(MatchScene& s, double seconds) {
    const double end = s.app.engine().time() + seconds;
    while (s.app.engine().time() < end) {
        s.app.runFrames(1);
        ASSERT_TRUE(s.showsRecord()) << "at " << s.app.engine().time();
    }
}

Card* inHand(MatchScene& s, int seat, int code) {
    for (Card* c : s.mgr->players[seat]->getDeckPl()->getAllCards()) {
        if (UtilGame::getCodeCard(c->valore, c->seme, c->dorso) == code)
            return c;
    }
    return nullptr;
}

void select(MatchScene& s, std::initializer_list<int> codes) {
    for (int code : codes) {
        Card* c = inHand(s, 0, code);
        ASSERT_NE(c, nullptr) << code;
        if (!c->isSelect())
            c->setSelect();
    }
}

bool contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Sorted as they land, by the order the sort button chose, the hand and the record agree.
TEST(MatchRecord, CardsSortedInAsTheyLandKeepTheRecordInStep) {
    for (int order : {2, 1}) {
        MatchScene s(2, 1920, {{"sortOnArrival", 1}});
        if (order == 1)
            s.app.prefs().setInt("tipoOrder", 1);
        runShowingRecord(s, 18.1);
        s.mgr->taps().getNextCard();
        runShowingRecord(s, 1.5);
        std::vector<int> hand = s.mgr->state().seats[0].hand;
        ASSERT_EQ(hand.size(), 14u);
        auto key = [order](int code) {
            const int rank = UtilGame::getRealValCard(code), suit = UtilGame::getSemeCard(code);
            return order == 1 ? rank * 10 + suit : suit * 100 + rank;
        };
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(), [&](int a, int b) {
            return key(a) < key(b);
        })) << order;
    }
}

// Kings and queens of three suits open with 60 points; the fourth king attaches.
TEST(MatchRecord, TheHumansMovesChangeTheRecordAndTheSceneShowsIt) {
    MgrGame::stackNextShuffle(deckDealingHuman({13, 26, 39, 12, 25, 38, 52}));
    MatchScene s;
    s.runDeal();
    ASSERT_TRUE(s.showsRecord());

    const int top = s.mgr->state().stock.front();
    s.mgr->taps().getNextCard();
    s.app.runFrames(1);
    // In the air, the drawn card is the seat's but not yet in its hand.
    EXPECT_EQ(s.mgr->state().seats[0].arriving, std::vector<int>{top});
    EXPECT_FALSE(contains(s.mgr->state().seats[0].hand, top));
    runShowingRecord(s, 1.5);
    EXPECT_TRUE(s.mgr->state().atRest());
    EXPECT_EQ(s.mgr->state().seats[0].hand.back(), top);

    select(s, {13, 26, 39, 12, 25, 38});
    s.mgr->tableTaps().startClickTable();
    runShowingRecord(s, 2);
    const MatchState opened = s.mgr->state();
    EXPECT_TRUE(opened.seats[0].opened);
    ASSERT_EQ(opened.columns.size(), 2u);
    EXPECT_EQ(opened.seats[0].hand.size(), 8u);

    const auto holdsKing = [](const CardValue& v) { return v.code == 13; };
    const int kings =
        std::any_of(opened.columns[0].begin(), opened.columns[0].end(), holdsKing) ? 0 : 1;
    select(s, {52});
    s.mgr->taps().startClickAppoggio(kings);
    runShowingRecord(s, 1);
    EXPECT_EQ(s.mgr->state().columns[kings].size(), 4u);

    s.app.prefs().setInt("tipoOrder", 1);  // the hand is in suit order until now
    s.mgr->clickOrdinaCarte();
    runShowingRecord(s, 0.5);

    const int out = s.mgr->state().seats[0].hand.front();
    select(s, {out});
    s.mgr->taps().startClickDiscardCard();
    runShowingRecord(s, 2);
    EXPECT_EQ(s.mgr->state().discard.back(), out);
    EXPECT_EQ(s.mgr->state().current, 2);
}

// The 6 of diamonds takes the place of the joker in 5-joker-7: for a moment the joker is out
// of the column and the 6 not yet in it, and both are on their way.
TEST(MatchRecord, AJokerExchangeIsRecordedAsTheSceneLaysItOut) {
    MgrGame::stackNextShuffle(deckDealingHuman({45, 26}));
    MatchScene s;
    s.runDeal();
    s.mgr->taps().getNextCard();
    s.app.runSeconds(1);
    layColumn(s, {98, 100, 53});  // 5 and 7 of diamonds, the joker for the 6
    s.mgr->players[0]->setAperturaOk(true);
    s.mgr->adoptScene();
    ASSERT_TRUE(s.showsRecord());

    select(s, {45});
    s.mgr->taps().startClickAppoggio(0);
    s.app.runFrames(1);
    const MatchState lifted = s.mgr->state();
    ASSERT_EQ(lifted.toColumns.size(), 1u);
    EXPECT_EQ(lifted.toColumns[0].column, 0);
    EXPECT_EQ(lifted.toColumns[0].card.code, 45);
    EXPECT_EQ(lifted.seats[0].arriving, std::vector<int>{53});
    EXPECT_EQ(lifted.columns[0].size(), 2u);
    EXPECT_TRUE(s.showsRecord());

    runShowingRecord(s, 3);
    const MatchState after = s.mgr->state();
    EXPECT_TRUE(after.atRest());
    std::vector<int> column;
    for (const CardValue& v : after.columns[0])
        column.push_back(v.code);
    EXPECT_EQ(column, (std::vector<int>{100, 45, 98}));
    EXPECT_EQ(after.seats[0].hand.back(), 53);
}

}  // namespace
}  // namespace trevolo
