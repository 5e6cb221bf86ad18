/*
 * Plays deals in a MatchScene through simulated frames, seconds and taps, and checks what the
 * match manager does with turns, wins, melds, discards and seat places. A test typically builds
 * the scene, runs the deal to its first turn, edits hands or table directly where play would take
 * too long, calls adoptScene, and then acts through taps() or straight on the manager. Card moves
 * take simulated time, so results that depend on them are read only after the clock has run. Where
 * exact cards matter, the shuffle is stacked before the scene exists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/UtilGame.h"
#include "match/MatchScene.h"
#include "messages/MgrMessage.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

// Ends the deal by the current seat going out, as its last discard would.
void winWith(MatchScene& s, int seat) {
    // A turn that passes from a seat with an empty hand is what ends the deal, so the seat has to
    // be current before startNexPl. adoptScene stands between the direct edits and the turn
    // change, as it does in the other tests that touch hands or table.
    s.mgr->setCurrentSeat(seat);
    s.mgr->players[seat]->getDeckPl()->resetDeck();
    s.mgr->adoptScene();
    s.mgr->startNexPl(false);
}

// The summary of the finished deal runs out and the next deal reaches its first turn.
void nextDeal(MatchScene& s) {
    // These 26 seconds lead out of the finished deal into the next one, and runDeal covers the
    // dealing. With two seats the dealing takes 1086 frames, which is 18.1 seconds.
    s.app.runSeconds(18 + 8);
    s.runDeal();
}

// Stops one frame short of the expected first turn and then steps a single frame, so a shift of
// the timing by one frame either way fails the test.
TEST(MgrGame, FirstTurnBeginsWhenTheDealEnds) {
    struct Case {
        int players;
        // At 60 frames a second, 1086 frames are 18.1 seconds and 2022 are 33.7, the same waits
        // the resume tests put in their scripts.
        std::uint64_t firstTurnFrame;
        // The stock left after dealing: 108 cards less 13 for each seat in play and one first
        // discard. That is 108 - 26 - 1 = 81 with two seats and 108 - 52 - 1 = 55 with four.
        const char* label;
        // Two players sit at seats 0 and 2. Seats 1 and 3 exist all the same with empty hands, so
        // the loop below can visit all four.
        std::vector<int> handSizes;
    } cases[] = {{2, 1086, "81", {13, 0, 13, 0}}, {4, 2022, "55", {13, 13, 13, 13}}};
    for (const Case& c : cases) {
        MatchScene s(c.players);
        s.app.runFrames(c.firstTurnFrame - 1);
        EXPECT_EQ(s.mgr->idxCurrPl(), -1) << c.players;
        EXPECT_TRUE(s.mgr->isDealing());
        s.app.runFrames(1);
        EXPECT_EQ(s.mgr->idxCurrPl(), 0) << c.players;
        EXPECT_FALSE(s.mgr->isDealing());
        EXPECT_EQ(s.mgr->txtCount->label()->text, c.label);
        EXPECT_EQ(s.mgr->discardArea->disCards.size(), 1u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.mgr->players[i]->getDeckPl()->getNunCardDeck(), c.handSizes[i]);
        EXPECT_EQ(s.mgr->numeroTurni(), 1);
    }
}

// The seat that leads a deal also wins it here, and the lead moves on to the next seat in use all
// the same.
TEST(MgrGame, LeadPassesFromDealToDeal) {
    struct Case {
        int players;
        std::vector<int> leads;
    } cases[] = {{2, {0, 2, 0}}, {4, {0, 1, 2, 3, 0}}};
    for (const Case& c : cases) {
        MatchScene s(c.players);
        s.runDeal();
        for (std::size_t deal = 0; deal < c.leads.size(); ++deal) {
            // The first deal has already been dealt, so only the later rounds have to finish one
            // before checking.
            if (deal > 0) {
                winWith(s, s.mgr->idxCurrPl());
                nextDeal(s);
            }
            EXPECT_EQ(s.mgr->idxInitPl(), c.leads[deal]) << c.players << " deal " << deal;
            EXPECT_EQ(s.mgr->idxCurrPl(), c.leads[deal]);
            // Statistic 1 goes up when a deal starts, not when it ends, so it is one ahead of the
            // zero-based index while that deal is still being played.
            EXPECT_EQ(s.stat(1), static_cast<int>(deal) + 1);
            // The human's turn count starts again with every deal.
            EXPECT_EQ(s.mgr->numeroTurni(), c.leads[deal] == 0 ? 1 : 0);
        }
    }
}

TEST(MgrGame, TurnsFollowTheTableOrder) {
    struct Case {
        int players;
        std::vector<int> order;
    } cases[] = {{2, {0, 2, 0, 2}}, {4, {0, 1, 2, 3, 0}}};
    for (const Case& c : cases) {
        MatchScene s(c.players);
        s.runDeal();
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            // Passes the turn with neither draw nor discard. The new seat must begin undrawn, and
            // its index must be in the preferences at once.
            s.mgr->startNexPl(false);
            EXPECT_EQ(s.mgr->idxCurrPl(), c.order[i]) << c.players << " step " << i;
            EXPECT_FALSE(s.mgr->currentPlayer().getPesca());
            EXPECT_EQ(s.app.prefs().getInt("idxCurrPl"), c.order[i]);
        }
        // Both orders hold exactly two human turns, counting the one runDeal stops at. The rest
        // belong to the computer: 4 - 2 = 2 with two seats and 5 - 2 = 3 with four.
        EXPECT_EQ(s.mgr->numeroTurni(), 2) << c.players;
        EXPECT_EQ(s.computerTurns.size(), c.order.size() - 2);
    }
}

// The streak goes up with each human win, is left alone by a deal that nobody wins (2 stays 2),
// and drops to -1 rather than 0 when a computer seat wins.
TEST(MgrGame, WinsCountAndTheStreakRunsUntilAComputerWins) {
    MatchScene s;
    s.runDeal();
    struct Step {
        int winner;  // -1: the stock runs out
        int streak;
        int humanWins, computerWins;
    } steps[] = {{0, 1, 1, 0}, {0, 2, 2, 0}, {-1, 2, 2, 0}, {0, 3, 3, 0}, {2, -1, 3, 1}};
    for (const Step& step : steps) {
        // The lead changes from deal to deal, so the human is not always first. The turn is passed
        // on until it is the human's, because a draw tap counts only then. The human's turn count
        // is therefore 1 at every human win, which is the number in the log line checked at the
        // end.
        while (s.mgr->idxCurrPl() != 0)
            s.mgr->startNexPl(false);
        if (step.winner == -1) {
            // A draw from an empty stock ends the deal without a winner, and does so at once:
            // isDealOver is true before the clock runs.
            s.mgr->deckGame->cardDeck.clear();
            s.mgr->taps().getNextCard();
        } else {
            winWith(s, step.winner);
        }
        EXPECT_TRUE(s.mgr->isDealOver());
        EXPECT_EQ(s.mgr->numVinCons(), step.streak) << step.winner;
        EXPECT_EQ(s.stat(2), step.humanWins);
        EXPECT_EQ(s.stat(3), step.computerWins);
        nextDeal(s);
    }
    EXPECT_EQ(s.logCount("VINCE GIOCATORE 0 !!!!  Numero turni [1]"), 3);
}

TEST(MgrGame, TheEndOfADealIsReportedOnce) {
    MatchScene s;
    s.runDeal();
    s.mgr->deckGame->cardDeck.clear();
    s.mgr->taps().getNextCard();
    s.app.runFrames(1);
    // Neither taps nor the computer's direct calls do anything more in this deal.
    s.mgr->taps().getNextCard();
    s.mgr->getNextCard();
    s.mgr->startNexPl(false);
    // 17 seconds fall short of the 26 that nextDeal waits, so the deal count must still be 1. The
    // further 9 + 18.1 make 44.1 in all, those 26 plus one two-seat deal, which is room for the
    // next deal to reach its first turn. A second start would show in the counts.
    s.app.runSeconds(17);
    EXPECT_EQ(s.logCount(" PL ---> "), 1);
    EXPECT_EQ(s.stat(1), 1);
    EXPECT_EQ(s.mgr->idxCurrPl(), 0);
    EXPECT_FALSE(s.mgr->players[0]->getPesca());
    // The summary starts the next deal, and only one.
    s.app.runSeconds(9 + 18.1);
    EXPECT_EQ(s.stat(1), 2);
    EXPECT_FALSE(s.mgr->isDealOver());
    EXPECT_EQ(s.logCount("PARTITA N° "), 2);
}

TEST(MgrGame, TapsAreIgnoredWhileAComputerSeatPlays) {
    MatchScene s;
    s.runDeal();
    // The scene does not play seat 2 by itself: it is still undrawn three seconds later. A change
    // in the stock before the direct getNextCard call could therefore come only from the taps.
    s.mgr->startNexPl(false);
    ASSERT_EQ(s.mgr->idxCurrPl(), 2);
    const int stock = static_cast<int>(s.mgr->deckGame->cardDeck.size());
    s.mgr->taps().getNextCard();
    s.mgr->taps().startClickDiscardCard();
    s.mgr->tableTaps().startClickTable();
    s.app.runSeconds(3);
    EXPECT_EQ(static_cast<int>(s.mgr->deckGame->cardDeck.size()), stock);
    EXPECT_FALSE(s.mgr->players[2]->getPesca());
    // The computer's own draw goes through.
    s.mgr->getNextCard();
    s.app.runSeconds(1);
    EXPECT_TRUE(s.mgr->players[2]->getPesca());
    EXPECT_EQ(s.mgr->players[2]->getDeckPl()->getNunCardDeck(), 14);
}

TEST(MgrGame, ADiscardThroughTheTableHoldsTheTurnForTwoSeconds) {
    MatchScene s;
    s.runDeal();
    s.mgr->taps().getNextCard();
    s.app.runSeconds(1);
    DeckPl& hand = *s.mgr->players[0]->getDeckPl();
    hand.getAllCards()[0]->setSelect();
    s.mgr->tableTaps().startClickTable();
    // Stops just inside the two-second hold. The single frame and the 0.2 seconds further down
    // bring the total to about 2.12, past its end.
    s.app.runSeconds(1.9);
    // The turn is over and has not passed: nobody moves, whatever is tapped.
    EXPECT_EQ(s.mgr->idxCurrPl(), 0);
    EXPECT_TRUE(s.mgr->record().passing);
    hand.getAllCards()[0]->setSelect();
    // These calls go to the manager itself and not through taps(), so its own state has to refuse
    // them. The pile stays at 2, the first discard and this turn's, and the hand at 14 - 1 = 13.
    s.mgr->startClickDiscardCard();
    s.mgr->startClickTable();
    s.app.runFrames(1);
    EXPECT_EQ(s.mgr->discardArea->disCards.size(), 2u);
    EXPECT_EQ(hand.getNunCardDeck(), 13);
    s.app.runSeconds(0.2);
    EXPECT_EQ(s.mgr->idxCurrPl(), 2);
    EXPECT_FALSE(s.mgr->record().passing);
    EXPECT_TRUE(s.showsRecord());
}

// A stock in code order: the human is dealt 1, 3, 5, ..., 25 (ace to king of clubs every
// other card, then spades), the first discard is 27 and the human draws 28.
std::vector<int> codesInOrder() {
    std::vector<int> codes;
    // Two decks of 54 make 108 codes. A code plus 54 is the same card in the second deck: 44 and
    // 98 are both the 5 of diamonds.
    for (int code = 1; code <= 108; ++code)
        codes.push_back(code);
    return codes;
}

TEST(MgrGame, AttachingNeedsTheOpening) {
    struct Case {
        bool opened;
        const char* banner;
        std::vector<int> column;  // ranks, top first
        int handSize;
    } cases[] = {{false, "Non hai aperto ancora !!", {4, 3, 2}, 14}, {true, "", {5, 4, 3, 2}, 13}};
    for (const Case& c : cases) {
        // The stack serves the next shuffle, so it has to be set before the scene that shuffles is
        // built.
        MgrGame::stackNextShuffle(codesInOrder());
        MatchScene s;
        s.runDeal();
        s.mgr->taps().getNextCard();
        s.app.runSeconds(1);
        // A run of clubs laid by another seat; the human holds the 5 of clubs.
        std::vector<Card*> run = {&looseCard(s, 56 + 2), &looseCard(s, 56 + 1),
                                  &looseCard(s, 56)};  // 4, 3, 2 of the second deck
        s.mgr->myTable->execAppoggio(run, -1, false);
        s.mgr->players[0]->setAperturaOk(c.opened);
        s.mgr->adoptScene();
        // The human holds codes 1, 3, 5 and so on in the order dealt, so index 2 is code 5. The
        // assertion stops the test if that order ever changes.
        Card* five = s.mgr->players[0]->getDeckPl()->getAllCards()[2];
        ASSERT_EQ(five->getMyValore(), 5);
        five->setSelect();
        // Without the opening the tap changes nothing: the hand keeps the 14 cards it has after
        // the draw and the 5 stays selected. With it the 5 lands on top of the 4 and 13 cards are
        // left.
        s.mgr->taps().startClickAppoggio(0);
        s.app.runSeconds(1);
        EXPECT_EQ(s.mgr->mgrMessage->txtMessage->label()->text, c.banner) << c.opened;
        std::vector<int> ranks;
        for (const Card* card : s.mgr->myTable->getColApp(0))
            ranks.push_back(card->getMyValore());
        EXPECT_EQ(ranks, c.column) << c.opened;
        EXPECT_EQ(s.mgr->players[0]->getDeckPl()->getNunCardDeck(), c.handSize);
        EXPECT_EQ(five->isSelect(), !c.opened);
    }
}

// Turns a column back into stack codes, top card first. The dorso is part of the code, so twins
// from the two decks stay apart: the 7 of diamonds is 46 or 100.
std::vector<int> columnCodes(MatchScene& s, int idxCol) {
    std::vector<int> codes;
    for (const Card* c : s.mgr->myTable->getColApp(idxCol))
        codes.push_back(UtilGame::getCodeCard(c->valore, c->seme, c->dorso));
    return codes;
}

TEST(MgrGame, CardsThatMissTheMeldAfterAJokerExchangeStayInTheHand) {
    MgrGame::stackNextShuffle(deckDealingHuman({45, 26}));  // 6 of diamonds, king of spades
    MatchScene s;
    s.runDeal();
    s.mgr->taps().getNextCard();
    s.app.runSeconds(1);
    layColumn(s, {98, 100, 53});  // 5 and 7 of diamonds, the joker for the 6
    Giocatore& human = *s.mgr->players[0];
    human.setAperturaOk(true);
    s.mgr->adoptScene();
    Card* six = human.getDeckPl()->getAllCards()[0];
    Card* king = human.getDeckPl()->getAllCards()[1];
    six->setSelect();
    king->setSelect();
    s.mgr->taps().startClickAppoggio(0);
    s.app.runSeconds(2.6);

    // From the top this is 7, 6, 5, with code 45 where the joker was. The exchange stands even
    // though the king, sent by the same tap, is refused.
    EXPECT_EQ(columnCodes(s, 0), (std::vector<int>{100, 45, 98}));
    EXPECT_EQ(s.mgr->mgrMessage->txtMessage->label()->text, "Appoggio non valido !!");
    const auto& hand = human.getDeckPl()->getAllCards();
    // 14 cards after the draw, less the 6, plus the joker won back, make 14 again. The joker comes
    // in at the end of the hand with its column reset to -1.
    EXPECT_EQ(hand.size(), 14u);
    EXPECT_NE(std::find(hand.begin(), hand.end(), king), hand.end());
    EXPECT_FALSE(king->isSelect());
    EXPECT_EQ(hand.back()->getMyValore(), Card::VAL_JOLLY);
    EXPECT_EQ(hand.back()->getMyCol(), -1);
    EXPECT_TRUE(s.showsRecord());
}

// The discard of the last card comes while the joker won back is still on its way.
TEST(MgrGame, ASeatDoesNotGoOutWhileTheJokerItWonBackIsOnItsWay) {
    MgrGame::stackNextShuffle(deckDealingHuman({45, 26}));  // 6 of diamonds, king of spades
    MatchScene s;
    s.runDeal();
    s.mgr->taps().getNextCard();
    s.app.runSeconds(1);
    layColumn(s, {98, 100, 53});  // 5 and 7 of diamonds, the joker for the 6
    Giocatore& human = *s.mgr->players[0];
    human.setAperturaOk(true);
    // Only the 6 and the king are left in the hand.
    const std::vector<Card*> hand = human.getDeckPl()->getAllCards();
    // Built from a copy of the hand, because removeCardGio shortens the hand itself. The copy also
    // keeps hand[0] and hand[1] pointing at the 6 and the king later on.
    const std::vector<Card*> rest(hand.begin() + 2, hand.end());
    human.removeCardGio(rest);
    for (Card* c : rest)
        c->removeMe();
    s.mgr->adoptScene();
    hand[0]->setSelect();
    s.mgr->taps().startClickAppoggio(0);
    // One frame starts the exchange without finishing it. The king's discard then empties the
    // hand, which would otherwise win the deal. While the joker is travelling the turn only passes
    // to seat 2 and no win is counted.
    s.app.runFrames(1);
    hand[1]->setSelect();
    s.mgr->taps().startClickDiscardCard();
    s.app.runFrames(1);
    EXPECT_TRUE(human.getDeckPl()->getAllCards().empty());
    EXPECT_FALSE(s.mgr->isDealOver());
    EXPECT_EQ(s.mgr->idxCurrPl(), 2);
    EXPECT_EQ(s.stat(2), 0);
    s.app.runSeconds(3);
    ASSERT_EQ(human.getDeckPl()->getNunCardDeck(), 1);
    EXPECT_EQ(human.getDeckPl()->getAllCards()[0]->getMyValore(), Card::VAL_JOLLY);
    EXPECT_TRUE(s.showsRecord());
}

TEST(MgrGame, ATapOnAColumnDuringItsJokerExchangeLosesNoCard) {
    MgrGame::stackNextShuffle(deckDealingHuman({46, 43}));  // 7 and 4 of diamonds
    MatchScene s;
    s.runDeal();
    s.mgr->taps().getNextCard();
    s.app.runSeconds(1);
    layColumn(s, {98, 99, 53});  // 5 and 6 of diamonds, the joker for the 7
    Giocatore& human = *s.mgr->players[0];
    human.setAperturaOk(true);
    s.mgr->adoptScene();
    human.getDeckPl()->getAllCards()[0]->setSelect();
    human.getDeckPl()->getAllCards()[1]->setSelect();
    // A double tap on the column: the second tap comes while the joker is out of it.
    s.mgr->taps().startClickAppoggio(0);
    s.app.runFrames(1);
    s.mgr->taps().startClickAppoggio(0);
    s.app.runSeconds(3);
    // Both cards reach the column, 7, 6, 5, 4 from the top, although the second tap came in the
    // middle of the exchange. The hand loses two of its 14 cards and gains the joker, which leaves
    // 13.
    EXPECT_EQ(columnCodes(s, 0), (std::vector<int>{46, 99, 98, 43}));
    EXPECT_EQ(human.getDeckPl()->getNunCardDeck(), 13);
    EXPECT_TRUE(s.showsRecord());
}

// The first discard is 27 (ace of hearts); the human draws 28 from the stock.
TEST(MgrGame, OnlyAnOpenedSeatThatHasNotDrawnTakesTheTopDiscard) {
    struct Case {
        bool opened, drawFirst;
        const char* banner;
        bool taken;
        std::size_t handSize;
    } cases[] = {{false, false, "Non hai ancora Aperto!!", false, 13},
                 {true, false, "", true, 14},
                 {true, true, "Scarto non ammesso !!", false, 14}};
    for (const Case& c : cases) {
        MgrGame::stackNextShuffle(codesInOrder());
        MatchScene s;
        s.runDeal();
        Giocatore& human = *s.mgr->players[0];
        human.setAperturaOk(c.opened);
        s.mgr->adoptScene();
        if (c.drawFirst) {
            s.mgr->taps().getNextCard();
            s.app.runSeconds(1);
        }
        // Read after the optional draw, so one figure serves all three cases: a tap on the discard
        // pile must never change the stock.
        const std::size_t stock = s.mgr->deckGame->cardDeck.size();
        Card* top = s.mgr->lookDiscardCard();
        ASSERT_NE(top, nullptr);
        top->onTap();
        s.app.runSeconds(1);
        const std::string label =
            std::string(c.opened ? "opened" : "not opened") + (c.drawFirst ? ", drew" : "");
        EXPECT_EQ(s.mgr->mgrMessage->txtMessage->label()->text, c.banner) << label;
        // Taking the discard counts as the draw of the turn, just as a card from the stock does.
        EXPECT_EQ(human.getPesca(), c.taken || c.drawFirst) << label;
        EXPECT_EQ(s.mgr->deckGame->cardDeck.size(), stock) << label;
        EXPECT_EQ(s.mgr->discardArea->disCards.size(), c.taken ? 0u : 1u) << label;
        const auto& hand = human.getDeckPl()->getAllCards();
        EXPECT_EQ(hand.size(), c.handSize) << label;
        const bool inHand = std::find(hand.begin(), hand.end(), top) != hand.end();
        EXPECT_EQ(inHand, c.taken) << label;
        if (c.taken) {
            EXPECT_TRUE(top->isSelection);
            EXPECT_EQ(top->orientamento, 1);
            EXPECT_FALSE(top->discard);
        }
        EXPECT_EQ(s.mgr->idxCurrPl(), 0) << label;
    }
}

TEST(MgrGame, ScreenWidthOf1280MovesTheSeats) {
    struct Case {
        int width;
        float xSud, xEast, xOvest;
    } cases[] = {
        {1280, -7.7f, 9.0f, -9.0f}, {1279, -8.5f, 9.6f, -9.7f}, {1281, -8.5f, 9.6f, -9.7f}};
    // The width 1280 is matched exactly: one pixel less or more gives the other set of places. A
    // screen of 1280 by 700 is about 1.83 to 1, above the 1.78 of 16:9.
    for (const Case& c : cases) {
        // Wider than 16:9, where the width alone decides.
        MatchScene s(4, c.width, {}, 700);
        EXPECT_EQ(s.app.prefs().getInt("whCurr"), c.width);
        EXPECT_FLOAT_EQ(s.mgr->players[0]->getDecX(), c.xSud) << c.width;
        EXPECT_FLOAT_EQ(s.mgr->players[3]->getDecX(), c.xEast) << c.width;
        EXPECT_FLOAT_EQ(s.mgr->players[1]->getDecX(), c.xOvest) << c.width;
        EXPECT_FLOAT_EQ(s.mgr->players[2]->getDecY(), 5.3f);
    }
    // A narrower screen 1280 pixels wide takes the narrow screen's own places: the side
    // hands along its edges (8.3 units either side of the centre at 4:3).
    MatchScene narrow(4, 1280, {}, 960);
    // The side hands come to -7.16 and 7.16, not the -9.0 and 9.0 of the wide screen with the same
    // width.
    EXPECT_NEAR(narrow.mgr->players[1]->getDecX(), -8.3f + 0.1f + 1.04f, 1e-4f);
    EXPECT_NEAR(narrow.mgr->players[3]->getDecX(), 8.3f - 0.1f - 1.04f, 1e-4f);
}

}  // namespace
}  // namespace trevolo
