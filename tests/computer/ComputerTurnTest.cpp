#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TurnTable.h"

namespace trevolo::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComputerTurnTest : public ::testing::Test {
  protected:
    TurnTable t;
};

TEST_F(ComputerTurnTest, SeatNotOpenedDrawsFromStockEvenWhenTheDiscardCompletesAMeld) {
    t.setHand({code(5, kHearts), code(6, kHearts), code(2, kClubs), code(9, kSpades),
               code(12, kDiamonds)});
    t.setDiscard(code(7, kHearts));
    t.setStock({code(4, kClubs), code(10, kClubs)});
    t.startTurn(false);

    t.runTo(2.55);
    EXPECT_EQ(t.stockSize(), 2u);
    EXPECT_FALSE(t.seat->getPesca());
    t.runTo(2.65);  // 0.8 s + 1.8 s
    EXPECT_EQ(t.stockSize(), 1u);
    EXPECT_TRUE(t.seat->getPesca());
    EXPECT_THAT(t.pile(), ElementsAre(code(7, kHearts)));
}

TEST_F(ComputerTurnTest, OpenedSeatTakesADiscardThatFitsATableMeldAndAttachesIt) {
    t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
    t.setHand({code(2, kClubs), code(4, kDiamonds), code(9, kHearts), code(13, kClubs),
               code(11, kDiamonds)});
    t.setDiscard(code(8, kSpades));
    t.setStock({code(3, kHearts)});
    t.startTurn(true);

    t.runTo(2.85);
    EXPECT_THAT(t.pile(), ElementsAre(code(8, kSpades)));
    t.runTo(2.95);  // 0.8 s + 0.3 s + 1.8 s after the decision
    EXPECT_THAT(t.pile(), IsEmpty());
    t.runTo(6);
    EXPECT_EQ(t.stockSize(), 1u) << "a seat that took the discard does not draw";
    EXPECT_THAT(t.column(0), ElementsAre(code(8, kSpades), code(7, kSpades), code(6, kSpades),
                                         code(5, kSpades)));
    t.runTo(12);
    EXPECT_EQ(t.pile().size(), 1u) << "the turn ends with a discard";
    EXPECT_EQ(t.hand().size(), 4u);
}

TEST_F(ComputerTurnTest, JokerExchangeIsFollowedByAnEightSecondPause) {
    t.addColumn({code(5, kHearts), kJoker, code(7, kHearts)});
    t.setHand({code(6, kHearts), code(2, kClubs), code(9, kSpades), code(12, kDiamonds)});
    t.setDiscard(code(13, kClubs));
    t.setStock({code(4, kDiamonds)});
    t.startTurn(true);

    t.runTo(5.35);
    EXPECT_FALSE(t.logged("GET JOLLY"));
    t.runTo(5.45);  // 0.8 + 0.3 + 1.8 + 2.5 after the draw
    EXPECT_TRUE(t.logged("GET JOLLY"));
    t.runTo(9);
    EXPECT_THAT(t.column(0), ElementsAre(code(7, kHearts), code(6, kHearts), code(5, kHearts)));
    const auto h = t.hand();
    EXPECT_NE(std::find(h.begin(), h.end(), kJoker), h.end()) << "the joker joins the hand";
    t.runTo(13.85);  // 8 s pause, then 0.5 s to choose the discard
    EXPECT_EQ(t.pile().size(), 1u);
    t.runTo(13.95);
    EXPECT_EQ(t.pile().size(), 2u);
    EXPECT_NE(t.pile().back(), kJoker) << "a joker is discarded only when nothing else is left";
}

TEST_F(ComputerTurnTest, OpenedSeatTakesADiscardThatCompletesAMeldInItsHand) {
    t.setHand({code(5, kHearts), code(6, kHearts), code(2, kClubs), code(9, kSpades),
               code(12, kDiamonds)});
    t.setDiscard(code(7, kHearts));
    t.setStock({code(4, kDiamonds)});
    t.startTurn(true);

    t.runTo(2.85);
    EXPECT_THAT(t.pile(), ElementsAre(code(7, kHearts)));
    t.runTo(2.95);  // 0.8 + 0.3 + 1.8
    EXPECT_THAT(t.pile(), IsEmpty());
    t.runTo(6.15);  // 1.8 s after taking it, then 1.5 s with the meld selected
    EXPECT_EQ(t.mgr->getNumeroComTavolo(), 0);
    EXPECT_EQ(t.seat->getCardsSel().size(), 3u);
    t.runTo(6.25);
    EXPECT_THAT(t.column(0), ElementsAre(code(7, kHearts), code(6, kHearts), code(5, kHearts)));
    EXPECT_EQ(t.stockSize(), 1u) << "a seat that took the discard does not draw";
    t.runTo(10);
    EXPECT_THAT(t.pile(), ElementsAre(code(2, kClubs)));
}

// Lay-down, attaches and discard of one turn, each after its own pause.
TEST_F(ComputerTurnTest, LayDownAndAttachesKeepTheirPauses) {
    t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
    t.setHand({code(2, kClubs), code(3, kClubs), code(4, kClubs), code(8, kSpades),
               code(9, kSpades), code(12, kDiamonds)});
    t.setDiscard(code(13, kHearts));
    t.setStock({code(11, kHearts), code(1, kDiamonds)});
    t.startTurn(true);

    t.runTo(5.35);  // drawn at 0.8 + 0.3 + 1.8, then 2.5 s
    EXPECT_THAT(t.seat->getCardsSel(), IsEmpty());
    t.runTo(5.45);
    EXPECT_EQ(t.seat->getCardsSel().size(), 3u);
    t.runTo(6.85);
    EXPECT_EQ(t.mgr->getNumeroComTavolo(), 1);
    t.runTo(6.95);  // laid 1.5 s after the selection
    ASSERT_EQ(t.mgr->getNumeroComTavolo(), 2);
    t.runTo(8.35);
    EXPECT_EQ(t.column(0).size(), 3u);
    t.runTo(8.45);  // first attach 1.5 s after the lay-down
    EXPECT_EQ(t.column(0).size(), 4u);
    t.runTo(9.05);
    EXPECT_EQ(t.column(0).size(), 4u);
    t.runTo(9.15);  // the next one 0.7 s later
    EXPECT_EQ(t.column(0).size(), 5u);
    t.runTo(9.75);
    EXPECT_THAT(t.seat->getCardsSel(), IsEmpty());
    t.runTo(9.85);  // 0.7 s after the last attach the discard is chosen
    EXPECT_EQ(t.seat->getCardsSel().size(), 1u);
    t.runTo(10.25);
    EXPECT_EQ(t.pile().size(), 1u);
    t.runTo(10.35);  // and made 0.5 s later
    EXPECT_THAT(t.pile(), ElementsAre(code(13, kHearts), code(11, kHearts)));
}

TEST_F(ComputerTurnTest, OpenedSeatTakesADiscardThatWinsBackAJoker) {
    t.addColumn({code(5, kHearts), kJoker, code(7, kHearts)});
    t.setHand({code(2, kClubs), code(9, kSpades), code(12, kDiamonds)});
    t.setDiscard(code(6, kHearts));
    t.setStock({code(4, kDiamonds)});
    t.startTurn(true);

    t.runTo(2.95);
    EXPECT_THAT(t.pile(), IsEmpty());
    t.runTo(4.65);
    EXPECT_FALSE(t.logged("GET JOLLY"));
    t.runTo(4.75);  // 1.8 s after taking it
    EXPECT_TRUE(t.logged("GET JOLLY"));
    EXPECT_EQ(t.stockSize(), 1u);
    t.runTo(13.15);  // 8 s pause, then 0.5 s to choose the discard
    EXPECT_THAT(t.pile(), IsEmpty());
    t.runTo(13.25);
    EXPECT_THAT(t.pile(), ElementsAre(code(2, kClubs)));
    EXPECT_THAT(t.column(0), ElementsAre(code(7, kHearts), code(6, kHearts), code(5, kHearts)));
}

TEST_F(ComputerTurnTest, LaysAllButOneCardAndGoesOut) {
    t.setHand({code(7, kDiamonds), code(8, kDiamonds), code(9, kDiamonds)});
    t.setDiscard(code(13, kClubs));
    t.setStock({code(2, kClubs)});
    t.startTurn(true);

    t.runTo(12);
    EXPECT_THAT(t.column(0),
                ElementsAre(code(9, kDiamonds), code(8, kDiamonds), code(7, kDiamonds)));
    EXPECT_EQ(t.pile().back(), code(2, kClubs));
    EXPECT_TRUE(t.logged("VINCE GIOCATORE 2"));
}

struct JokerAttach {
    const char* name;
    std::vector<int> hand;
    int drawn;
    std::size_t columnAfter;
};

void PrintTo(const JokerAttach& c, std::ostream* os) {
    *os << c.name;
}

class JokerAttachTest : public ::testing::TestWithParam<JokerAttach> {};

// A joker is tried against the table only when two cards are left.
TEST_P(JokerAttachTest, JokerFitsARunOnTheTable) {
    TurnTable t;
    t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
    t.seat->getDeckPl()->resetDeck();
    for (int c : GetParam().hand)
        t.seat->getDeckPl()->addCard(t.mgr->getCardPl(c, 1));
    t.setDiscard(code(2, kHearts));
    t.setStock({GetParam().drawn});
    t.startTurn(true);

    t.runTo(12);
    EXPECT_EQ(t.column(0).size(), GetParam().columnAfter);
}

INSTANTIATE_TEST_SUITE_P(
    CardsLeft, JokerAttachTest,
    ::testing::Values(JokerAttach{"two_cards", {kJoker}, code(9, kHearts), 4},
                      JokerAttach{"three_cards", {kJoker, code(3, kClubs)}, code(13, kClubs), 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerTurnTest, AttachesDownToOneCardAndWinsWithTheDiscard) {
    t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
    t.setHand({code(8, kSpades), code(4, kSpades)});
    t.setDiscard(code(2, kDiamonds));
    t.setStock({code(9, kSpades)});
    t.startTurn(true);

    t.runTo(8);
    // The 9 would fit too, but the last card is kept for the discard.
    EXPECT_THAT(t.column(0), ElementsAre(code(8, kSpades), code(7, kSpades), code(6, kSpades),
                                         code(5, kSpades), code(4, kSpades)));
    EXPECT_EQ(t.pile().back(), code(9, kSpades));
    t.runTo(10);
    EXPECT_THAT(t.hand(), IsEmpty());
    EXPECT_TRUE(t.mgr->isDealOver());
    EXPECT_TRUE(t.logged("VINCE GIOCATORE 2"));
}

TEST_F(ComputerTurnTest, AceAttachedAboveTheKingLiesAtTheTopOfTheRun) {
    t.addColumn({code(11, kDiamonds), code(12, kDiamonds), code(13, kDiamonds)});
    t.setHand({code(1, kDiamonds), code(2, kClubs), code(9, kSpades), code(5, kHearts)});
    t.setDiscard(code(13, kClubs));
    t.setStock({code(7, kClubs)});
    t.startTurn(true);

    t.runTo(12);
    EXPECT_THAT(t.column(0), ElementsAre(code(1, kDiamonds), code(13, kDiamonds),
                                         code(12, kDiamonds), code(11, kDiamonds)));
}

TEST_F(ComputerTurnTest, OpeningLaysExactlyTheMeldsOfItsOwnSearch) {
    t.setHand({code(7, kClubs), code(8, kClubs), code(9, kClubs), code(10, kClubs),
               code(2, kSpades), code(2, kHearts), code(2, kDiamonds), code(13, kSpades)});
    t.setDiscard(code(12, kHearts));
    t.setStock({code(5, kDiamonds)});
    t.startTurn(false);

    t.runTo(9);
    ASSERT_EQ(t.mgr->getNumeroComTavolo(), 2);
    const std::vector<std::vector<int>> laid = {sorted(t.column(0)), sorted(t.column(1))};
    EXPECT_THAT(laid,
                ::testing::UnorderedElementsAre(
                    sorted({code(7, kClubs), code(8, kClubs), code(9, kClubs), code(10, kClubs)}),
                    sorted({code(2, kSpades), code(2, kHearts), code(2, kDiamonds)})));
    EXPECT_TRUE(t.seat->getAperturaOk());
    EXPECT_THAT(t.hand(), ElementsAre(code(13, kSpades)));
    EXPECT_EQ(t.pile().back(), code(5, kDiamonds));
}

TEST_F(ComputerTurnTest, CardOfTheRankAFrozenJokerHoldsIsNotAttachedBesideIt) {
    // Ace, king and the joker as the queen of clubs; the seat opens this turn, so it has
    // not tried the queen against the joker first.
    t.addColumn({code(1, kClubs), code(13, kClubs), kJoker});
    t.setHand({code(13, kSpades), code(13, kHearts), code(13, kDiamonds), code(9, kDiamonds),
               code(10, kDiamonds), code(11, kDiamonds), code(12, kClubs), code(2, kHearts)});
    t.setDiscard(code(7, kHearts));
    t.setStock({code(4, kSpades)});
    t.startTurn(false);

    t.runTo(12);
    EXPECT_TRUE(t.seat->getAperturaOk());
    EXPECT_EQ(sorted(t.column(0)), sorted({code(1, kClubs), code(13, kClubs), kJoker}));
}

TEST_F(ComputerTurnTest, SeatNotOpenedKeepsACardThatFitsATableMeld) {
    t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
    t.setHand({code(4, kSpades), code(9, kHearts), code(12, kDiamonds)});
    t.setDiscard(code(2, kClubs));
    t.setStock({code(13, kClubs)});
    t.startTurn(false);

    t.runTo(8);
    // The 4 scores lowest but fits the run: the 9 goes instead, and nothing is attached.
    EXPECT_EQ(t.pile().back(), code(9, kHearts));
    EXPECT_EQ(t.column(0).size(), 3u);
    EXPECT_EQ(sorted(t.hand()), sorted({code(4, kSpades), code(12, kDiamonds), code(13, kClubs)}));
}

// Once the draw has ended the deal the turn does nothing more: no attach, no discard.
TEST(ComputerTurnEmptyStock, EndsTheDealAndTheSeatActsNoMore) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "not opened");
        TurnTable t;
        t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
        t.setHand({code(2, kClubs), code(8, kSpades), code(12, kDiamonds)});
        t.setDiscard(code(13, kClubs));
        t.setStock({});
        t.startTurn(opened);

        t.runTo(12);  // the summary still shows the table as it was
        EXPECT_TRUE(t.mgr->isDealOver());
        EXPECT_THAT(t.pile(), ElementsAre(code(13, kClubs)));
        EXPECT_EQ(t.column(0).size(), 3u);
        EXPECT_EQ(t.hand().size(), 3u);
        EXPECT_THAT(t.seat->getCardsSel(), IsEmpty());
    }
}

}  // namespace

}  // namespace trevolo::test
