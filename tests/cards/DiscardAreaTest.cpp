#include <gtest/gtest.h>

#include <algorithm>

#include "cards/CardScene.h"
#include "cards/DiscardArea.h"

namespace trevolo {
namespace {

struct PileScene : CardScene {
    explicit PileScene(int whCurr = 1920) {
        DiscardArea::xDiscard = 6.0f;
        app.prefs().setInt("whCurr", whCurr);
        pile = &engine().createObject("discard").add<DiscardArea>();
        pile->setMgrGame(&mgr);
    }
    ~PileScene() { DiscardArea::xDiscard = 6.0f; }

    RecordingActions mgr;
    DiscardArea* pile = nullptr;
};

TEST(DiscardArea, DiscardsStackUpInOrderFaceUp) {
    PileScene s;
    s.pile->idxOrder = 140;
    std::vector<Card*> cards;
    for (int code : {3, 60, 53}) {
        Card& c = s.card(code, 1, true, false);
        c.positionCard(0, -4);
        s.pile->discardCard(&c, false);
        cards.push_back(&c);
    }
    EXPECT_EQ(s.pile->disCards, cards);
    EXPECT_EQ(s.pile->lookDiscardCard(), cards[2]);
    EXPECT_EQ(s.pile->idxOrder, 143);
    s.app.runSeconds(2);
    for (int i = 0; i < 3; ++i) {
        Card& c = *cards[i];
        EXPECT_EQ(c.myObj->sprite()->drawOrder, drawOrder::pile(i)) << "by place, not by count";
        EXPECT_TRUE(c.discard);
        EXPECT_FALSE(c.isSelection);
        EXPECT_NE(c.myObj->sprite()->image.texture, "Png/retro");
        EXPECT_FLOAT_EQ(c.myObj->localPosition().x, 6.0f);
        EXPECT_FLOAT_EQ(c.myObj->localPosition().y, -2.1f);
        EXPECT_EQ(c.myObj->rotation(), 0.0f);
    }
}

TEST(DiscardArea, ALongSceneNeverLiftsThePileOverACardInFlight) {
    PileScene s;
    DeckPl& hand = s.hand(-8, -4, 1);
    // Hundreds of discards in one scene, taken back one by one and laid again.
    for (int round = 0; round < 300; ++round) {
        Card& c = s.card(1 + round % 52);
        s.pile->discardCard(&c, false);
        if (round % 3 == 2)
            s.pile->getDiscardCard(-8, -4, 1, true, true, &hand);
    }
    s.app.runSeconds(3);
    int top = 0;
    for (const Card* c : s.pile->disCards)
        top = std::max(top, c->myObj->sprite()->drawOrder);
    // A card drawn from the stock, and the human's hand, lie above the whole pile.
    Card& drawn = s.card(60);
    drawn.addCardDeck(7.7f, -2.1f, -8, -4, false, &hand);
    s.app.runFrames(1);
    EXPECT_GT(drawn.myObj->sprite()->drawOrder, top);
    for (const Card* c : hand.getAllCards())
        EXPECT_GT(c->myObj->sprite()->drawOrder, top);
}

TEST(DiscardArea, SideSeatDiscardsLieUpright) {
    for (bool vertical : {false, true}) {
        PileScene s;
        Card& c = s.card(7, 2, false, false);
        // Turned sideways in its hand, upright on the pile like every other discard.
        c.myObj->setRotation(vertical ? 90.0f : 0.0f);
        s.pile->discardCard(&c, vertical);
        s.app.runSeconds(2);
        EXPECT_EQ(c.myObj->rotation(), 0.0f);
    }
}

TEST(DiscardArea, TakingTheTopCardSendsItToTheHand) {
    struct Case {
        int orient;
        bool faceUp, selectable;
    } cases[] = {{1, true, true}, {3, false, false}};
    for (const Case& c : cases) {
        PileScene s;
        DeckPl& hand = s.hand(-8, -4, c.orient);
        Card& card = s.card(9, 1, false, true);
        s.pile->discardCard(&card, false);
        s.app.runSeconds(1);
        Card* taken = s.pile->getDiscardCard(0, -4, c.orient, c.faceUp, c.selectable, &hand);
        EXPECT_EQ(taken, &card);
        EXPECT_TRUE(s.pile->disCards.empty());
        EXPECT_EQ(s.pile->lookDiscardCard(), nullptr);
        EXPECT_FALSE(card.discard);
        EXPECT_EQ(card.isSelection, c.selectable);
        EXPECT_EQ(card.orientamento, c.orient);
        EXPECT_EQ(card.myObj->sprite()->image.texture == "Png/retro", !c.faceUp);
        EXPECT_TRUE(hand.getAllCards().empty()) << "joins only on arrival";
        s.app.runSeconds(2);
        EXPECT_EQ(hand.getAllCards(), std::vector<Card*>{&card});
        // The next discard lands on the empty pile with the next draw order.
        Card& next = s.card(10);
        s.pile->discardCard(&next, false);
        EXPECT_EQ(next.getSortingOrder(), drawOrder::pile(0));
        EXPECT_EQ(next.myObj->sprite()->drawOrder, drawOrder::flying(drawOrder::pile(0)))
            << "above everything while it flies";
        EXPECT_EQ(s.pile->disCards, std::vector<Card*>{&next});
    }
}

TEST(DiscardArea, TakingFromAnEmptyPileGivesNothing) {
    PileScene s;
    DeckPl& hand = s.hand(-8, -4, 1);
    EXPECT_EQ(s.pile->getDiscardCard(0, -4, 1, true, true, &hand), nullptr);
    EXPECT_EQ(hand.getNunCardDeck(), 0);
}

TEST(DiscardArea, ResetDestroysEveryCardButKeepsCounting) {
    PileScene s;
    for (int code : {20, 21, 22, 23})
        s.pile->discardCard(&s.card(code), false);
    s.pile->reset();
    EXPECT_TRUE(s.pile->disCards.empty());
    EXPECT_EQ(s.pile->idxOrder, 104);
    s.app.runSeconds(2);
    EXPECT_EQ(s.countObjects(), 1) << "only the pile is left";
}

TEST(DiscardArea, PositionFollowsTheStoredScreenWidth) {
    struct Case {
        int whCurr;
        float x;
    } cases[] = {{1920, 6.0f}, {1280, 5.5f}, {0, 6.0f}};
    for (const Case& c : cases) {
        PileScene s(c.whCurr);
        EXPECT_EQ(DiscardArea::xDiscard, c.x) << c.whCurr;
        EXPECT_EQ(DiscardArea::yDiscard, -2.1f);
        EXPECT_EQ(s.pile->mgrGame, &s.mgr);
    }
}

TEST(DiscardArea, TapOnTheTopCardAsksForTheDiscardPile) {
    PileScene s;
    s.app.runSeconds(1);
    Card& c = s.card(9, 1, true, true, &s.mgr);
    s.pile->discardCard(&c, false);
    s.app.runSeconds(2);
    s.app.tapAt(s.engine().worldToScreen({6.0f, -2.1f}));
    s.app.runFrames(1);
    EXPECT_EQ(s.mgr.calls, std::vector<std::string>{"discard"});
}

}  // namespace
}  // namespace trevolo
