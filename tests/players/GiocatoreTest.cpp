#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "players/Giocatore.h"

namespace trevolo {
namespace {

struct SeatScene : CardScene {
    explicit SeatScene(bool automatic = false, int orient = 1) {
        seat = &engine().createObject("seat").add<Giocatore>();
        seat->setAutomatic(automatic);
        seat->initGio(-8, -4, orient, "deckSud");
    }
    // Cards dealt into the seat's hand, as the deal makes them.
    void deal(const std::vector<int>& codes) {
        for (int code : codes) {
            const bool human = !seat->isAutomatic();
            seat->getDeckPl()->addCard(&card(code, seat->getOrient(), human, human));
        }
    }
    std::vector<Card*>& hand() { return seat->getDeckPl()->getAllCards(); }

    Giocatore* seat = nullptr;
};

TEST(Giocatore, StartsAsAComputerSeatWithNoHand) {
    Giocatore g;
    EXPECT_TRUE(g.isAutomatic());
    EXPECT_EQ(g.getOrient(), -1);
    EXPECT_EQ(g.getDecX(), -1);
    EXPECT_EQ(g.getDecY(), -1);
    EXPECT_FALSE(g.getPesca());
    EXPECT_FALSE(g.getAperturaOk());
    EXPECT_EQ(g.getDeckPl(), nullptr);
    EXPECT_EQ(g.getDiscardCard(), nullptr);
}

TEST(Giocatore, InitGioMakesTheHandAsAChildFromTheTemplate) {
    CardScene s;
    Giocatore& g = s.engine().createObject("seat").add<Giocatore>();
    bool dressed = false;
    g.TYPE_DECK = [&dressed](Node&) { dressed = true; };
    g.initGio(-8.5f, 3.2f, 2, "deckOvest");
    ASSERT_NE(g.getDeckPl(), nullptr);
    EXPECT_TRUE(dressed);
    EXPECT_EQ(g.getDeckPl()->node().name(), "deckOvest");
    EXPECT_EQ(g.getDeckPl()->node().parent(), &g.node());
    EXPECT_EQ(g.getDeckPl()->xPl, -8.5f);
    EXPECT_EQ(g.getDeckPl()->yPl, 3.2f);
    EXPECT_EQ(g.getDeckPl()->orientamento, 2);
    EXPECT_EQ(g.getDecX(), -8.5f);
    EXPECT_EQ(g.getDecY(), 3.2f);
    EXPECT_EQ(g.getOrient(), 2);
}

TEST(Giocatore, DiscardNeedsExactlyOneSelectedCard) {
    struct Case {
        std::vector<int> selected;
        int discarded;  // -1: none
    } cases[] = {{{}, -1}, {{2}, 30}, {{0, 3}, -1}, {{0, 1, 2, 3}, -1}};
    for (const Case& c : cases) {
        SeatScene s;
        s.deal({10, 20, 30, 40});
        for (int i : c.selected)
            s.hand()[i]->setSelect();
        Card* got = s.seat->getDiscardCard();
        EXPECT_EQ(got ? codeOf(*got) : -1, c.discarded);
        EXPECT_EQ(s.hand().size(), got ? 3u : 4u);
        EXPECT_EQ(s.seat->getCardsSel().size(), got ? 0u : c.selected.size());
    }
}

TEST(Giocatore, WinsOnlyWithAnEmptyHand) {
    SeatScene s;
    s.deal({53, 12});
    s.hand()[1]->setSelect();
    s.seat->getDiscardCard();
    EXPECT_FALSE(s.seat->isWinner()) << "a joker still counts";
    s.hand()[0]->setSelect();
    s.seat->getDiscardCard();
    EXPECT_TRUE(s.seat->isWinner());
}

TEST(Giocatore, ReSortDeckSortsOnlyTheHumanHand) {
    const std::vector<int> codes = {30, 2, 53, 15};
    struct Case {
        bool automatic;
        int tipoOrder;
        std::vector<int> expected;
    } cases[] = {
        {false, 0, {30, 2, 53, 15}}, {false, 1, {2, 15, 30, 53}}, {false, 2, {2, 15, 30, 53}},
        {false, 7, {30, 2, 53, 15}}, {true, 1, {30, 2, 53, 15}},  {true, 2, {30, 2, 53, 15}},
    };
    for (const Case& c : cases) {
        SeatScene s(c.automatic, c.automatic ? 3 : 1);
        s.app.prefs().setInt("tipoOrder", c.tipoOrder);
        s.deal(codes);
        s.hand()[0]->setSelect();
        s.seat->reSortDeck();
        EXPECT_EQ(codesOf(s.hand()), c.expected) << c.automatic << "/" << c.tipoOrder;
        EXPECT_TRUE(s.seat->getCardsSel().empty()) << "laid out again";
    }
}

TEST(Giocatore, ReSortDeckBySuitAndByRankDiffer) {
    SeatScene s;
    s.deal({14, 2, 27});
    s.app.prefs().setInt("tipoOrder", 1);
    s.seat->reSortDeck();
    EXPECT_EQ(codesOf(s.hand()), (std::vector<int>{14, 27, 2}));
    s.app.prefs().setInt("tipoOrder", 2);
    s.seat->reSortDeck();
    EXPECT_EQ(codesOf(s.hand()), (std::vector<int>{2, 14, 27}));
}

TEST(Giocatore, JokerTakenBackJoinsTheHandAsTheSeatShowsIt) {
    struct Case {
        bool automatic;
        int orient;
    } cases[] = {{false, 1}, {true, 4}};
    for (const Case& c : cases) {
        SeatScene s(c.automatic, c.orient);
        RecordingActions mgr;
        s.app.runSeconds(1);
        Card& joker = s.card(54, -1, false, true, &mgr);
        joker.setValoreOrd(7, 2);
        joker.setIsJollyTris(true);
        joker.setValoreOrdFreez();
        joker.setMyCol(2);
        joker.setDiscard(true);
        joker.positionCard(0, 1);
        s.seat->getJolly(&joker, 0, -4);
        EXPECT_EQ(joker.getValoreOrd(), -1);
        EXPECT_EQ(joker.getMySemeOrder(), -1);
        EXPECT_EQ(joker.getValoreOrdFreez(), -1);
        EXPECT_FALSE(joker.isJollyUse());
        EXPECT_FALSE(joker.isJollyTris);
        EXPECT_EQ(joker.getMyCol(), -1);
        EXPECT_FALSE(joker.discard);
        EXPECT_EQ(joker.orientamento, c.orient);
        EXPECT_EQ(joker.isSelection, !c.automatic);
        EXPECT_EQ(joker.myObj->sprite()->image.texture, c.automatic ? "Png/retro" : "Png/jolly");
        s.app.runSeconds(2);
        ASSERT_EQ(s.hand(), std::vector<Card*>{&joker});
        EXPECT_EQ(joker.myObjSeme, nullptr);
        s.app.tapAt(s.engine().worldToScreen(
            {joker.myObj->localPosition().x, joker.myObj->localPosition().y}));
        s.app.runFrames(1);
        EXPECT_EQ(joker.isSelect(), !c.automatic);
        EXPECT_TRUE(mgr.calls.empty()) << "no longer a table card";
    }
}

TEST(Giocatore, ResetPlayerClearsFlagsAndHand) {
    SeatScene s;
    s.deal({5, 6, 7});
    s.seat->setPesca(true);
    s.seat->setAperturaOk(true);
    s.seat->resetPlayer();
    EXPECT_FALSE(s.seat->getPesca());
    EXPECT_FALSE(s.seat->getAperturaOk());
    EXPECT_TRUE(s.hand().empty());
    s.app.runFrames(1);
    EXPECT_EQ(s.countObjects("C5_0_0"), 0);
}

TEST(Giocatore, ForwardsHandQueries) {
    SeatScene s;
    s.deal({5, 6, 7, 59});
    s.hand()[1]->setSelect();
    EXPECT_EQ(codesOf(s.seat->getCardsSel()), std::vector<int>{6});
    s.seat->remoCardSel();
    const Card key = Card::fromCode(59);
    s.seat->remoCard(&key);
    EXPECT_EQ(codesOf(s.hand()), (std::vector<int>{5, 7}));
    std::vector<Card*> both = s.hand();
    s.seat->removeCardGio(both);
    EXPECT_TRUE(s.seat->isWinner());
}

TEST(Giocatore, WorksWithoutASceneObject) {
    Giocatore g;
    g.setAutomatic(false);
    g.initGio(0, -4, 1, "deckSud");
    Card a = Card::fromCode(40), b = Card::fromCode(3);
    g.getDeckPl()->addCard(&a);
    g.getDeckPl()->addCard(&b);
    g.reSortDeck();
    EXPECT_EQ(g.getDeckPl()->getNunCardDeck(), 2);
    b.setSelect();
    EXPECT_EQ(g.getDiscardCard(), &b);
    g.resetPlayer();
    EXPECT_TRUE(g.isWinner());
}

}  // namespace
}  // namespace trevolo
