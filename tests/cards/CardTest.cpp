#include <gtest/gtest.h>

#include "cards/Card.h"
#include "cards/CardScene.h"

namespace trevolo {
namespace {

TEST(Card, FaceRuleChoosesFaceJokerOrBack) {
    struct Case {
        int code;
        bool faceUp;
        const char* sheet;
        int index;
    } cases[] = {
        {54, true, "Png/jolly", 1},  {108, true, "Png/jolly", 1},  {53, true, "Png/jolly", 0},
        {107, true, "Png/jolly", 0}, {27, true, "Png/cards", 26},  {52, true, "Png/cards", 51},
        {1, true, "Png/cards", 0},   {106, true, "Png/cards", 51}, {107, false, "Png/retro", 1},
        {60, false, "Png/retro", 1}, {54, false, "Png/retro", 0},  {1, false, "Png/retro", 0},
    };
    for (const Case& c : cases) {
        CardScene s;
        Card& made = s.card(c.code, 1, true, c.faceUp);
        const Image& shown = made.myObj->sprite()->image;
        EXPECT_EQ(shown.texture, c.sheet) << c.code;
        EXPECT_EQ(shown.index, c.index) << c.code;
        // The same rule when turned later, from the other side.
        Card& turned = s.card(c.code, 1, true, !c.faceUp);
        const Image chosen = turned.cardTx;
        turned.setVisible(c.faceUp);
        EXPECT_EQ(turned.myObj->sprite()->image.texture, c.sheet) << c.code;
        EXPECT_EQ(turned.myObj->sprite()->image.index, c.index) << c.code;
        EXPECT_EQ(turned.cardTx.texture, chosen.texture) << "turning keeps the image of set-up";
        EXPECT_EQ(turned.cardTx.index, chosen.index);
        EXPECT_EQ(turned.myObj->name(), made.myObj->name());
    }
}

TEST(Card, InitCardNamesScalesAndParksTheObject) {
    CardScene s;
    RecordingActions mgr;
    Card& c = s.engine().createObject("card").add<Card>();
    c.initCard(100, 12, 2, 1, 2.0f, 3, false, true, &mgr);
    EXPECT_EQ(c.myObj, &c.node());
    EXPECT_EQ(c.myObj->name(), "C12_2_1");
    EXPECT_EQ(c.myObj->localPosition().y, 5000.0f);
    EXPECT_EQ(c.myObj->scale().x, 2.0f);
    EXPECT_EQ(c.myObj->scale().y, 2.0f);
    EXPECT_EQ(c.myObj->sprite()->drawOrder, 100);
    EXPECT_EQ(c.getMywidth(), 76.0f);
    EXPECT_EQ(c.getMyheight(), 104.0f);
    EXPECT_EQ(c.orderC, 100);
    EXPECT_EQ(c.orientamento, 3);
    EXPECT_EQ(c.mgrGame, &mgr);
}

TEST(Card, SelectionShiftsTowardTheTableCentre) {
    struct Case {
        int orient;
        float dx, dy;
    } cases[] = {{1, 0, 0.5f}, {2, 0.5f, 0}, {3, 0, -0.5f}, {4, -0.5f, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        CardScene s;
        Card& card = s.card(5, c.orient);
        card.positionCard(2, 3);
        card.setSelect();
        EXPECT_TRUE(card.isSelect());
        Vec3 p = card.myObj->localPosition();
        EXPECT_FLOAT_EQ(p.x, 2 + c.dx) << c.orient;
        EXPECT_FLOAT_EQ(p.y, 3 + c.dy) << c.orient;
        EXPECT_EQ(p.z, -1.0f);
        card.setSelect();
        EXPECT_FALSE(card.isSelect());
        p = card.myObj->localPosition();
        EXPECT_FLOAT_EQ(p.x, 2) << c.orient;
        EXPECT_FLOAT_EQ(p.y, 3) << c.orient;
    }
}

TEST(Card, ClearingTheSelectionLeavesTheCardOutUntilPlacedAgain) {
    CardScene s;
    Card& c = s.card(5, 1);
    c.positionCard(0, -4);
    c.setSelect();
    c.setNoSelect();
    EXPECT_FALSE(c.isSelect());
    EXPECT_FLOAT_EQ(c.myObj->localPosition().y, -3.5f);
    c.setSelect();
    c.positionCard(0, -4);
    EXPECT_FALSE(c.isSelect()) << "placing a card drops its selection";
    EXPECT_FLOAT_EQ(c.myObj->localPosition().y, -4.0f);
}

TEST(Card, FreezeCopiesOrderValuesOfJokersAndAcesOnly) {
    struct Case {
        int code;
        int valOrd, semeOrd;
        int frozenVal, frozenSeme;
        bool jollyTrisAfter;
        int myFrozen;
    } cases[] = {
        {7, 7, 0, -1, -1, true, 7},      // a 7 is never frozen
        {53, 8, 2, 8, 2, true, 8},       // joker standing in a set
        {54, 4, -1, 4, -1, false, 4},    // joker of a run: no order suit, no set mark
        {1, 14, 0, 14, 0, true, 14},     // ace after a king
        {55, -1, -1, -1, -1, false, 1},  // ace counting as itself
    };
    for (const Case& c : cases) {
        Card card = Card::fromCode(c.code);
        card.setValoreOrd(c.valOrd, c.semeOrd);
        card.setIsJollyTris(true);
        card.setValoreOrdFreez();
        EXPECT_EQ(card.getValoreOrdFreez(), c.frozenVal) << c.code;
        EXPECT_EQ(card.mySemeOrderFreez, c.frozenSeme) << c.code;
        EXPECT_EQ(card.isJollyTris, c.jollyTrisAfter) << c.code;
        EXPECT_EQ(card.getMyValoreOrdFreez(), c.myFrozen) << c.code;
        EXPECT_EQ(card.isJollyUse(), c.frozenVal != -1) << c.code;
    }
}

TEST(Card, OrderRankFallsBackToTheCardsOwnRank) {
    Card c = Card::fromCode(20);
    EXPECT_EQ(c.getValoreOrd(), -1);
    EXPECT_EQ(c.getMyValoreOrd(), 7);
    c.setValoreOrd(9, 1);
    EXPECT_EQ(c.getMyValoreOrd(), 9);
    EXPECT_EQ(c.getMySemeOrder(), 1);
}

TEST(Card, SuitMarkerIsMadeOnceAboveTheCard) {
    CardScene s;
    Card& joker = s.card(53);
    joker.positionCard(1, 2);
    joker.setValoreOrd(5, 2);
    joker.setSemeJollyTris();
    joker.setSemeJollyTris();
    EXPECT_EQ(s.countObjects("S_Png/cuori"), 1);
    Node& marker = *joker.myObjSeme;
    EXPECT_EQ(marker.parent(), s.engine().sceneRoot()) << "not a child of the card";
    EXPECT_EQ(marker.sprite()->image.texture, "Png/cuori");
    EXPECT_EQ(marker.sprite()->drawOrder, drawOrder::kJokerMarker) << "above every column card";
    // On a joker in the human's hand, above the next cards of the hand.
    Card& held = s.card(54);
    held.setSortingOrder(drawOrder::humanHand(3));
    held.setValoreOrd(5, 1);
    held.setSemeJollyTris();
    EXPECT_EQ(held.myObjSeme->sprite()->drawOrder, drawOrder::humanHand(5));
    EXPECT_EQ(marker.scale().x, 3.0f);
    EXPECT_FLOAT_EQ(marker.localPosition().x, 1);
    EXPECT_FLOAT_EQ(marker.localPosition().y, 2.6f);
    EXPECT_EQ(marker.localPosition().z, -1.0f);
    joker.removeMe();
    EXPECT_EQ(joker.myObjSeme, nullptr);
    EXPECT_EQ(s.countObjects("S_Png/cuori"), 0);
}

TEST(Card, SuitMarkerShowsTheOrderSuitOrNothing) {
    struct Case {
        int semeOrder;
        const char* name;
        const char* sheet;  // null: nothing drawn
    } cases[] = {{0, "S_Png/fiori", "Png/fiori"},
                 {1, "S_Png/picche", "Png/picche"},
                 {3, "S_Png/quadri", "Png/quadri"},
                 {-1, "S_Png/", nullptr},
                 {5, "S_Png/", nullptr}};
    for (const Case& c : cases) {
        CardScene s;
        Card& joker = s.card(54);
        joker.setValoreOrd(9, c.semeOrder);
        joker.setSemeJollyTris();
        ASSERT_NE(joker.myObjSeme, nullptr);
        EXPECT_EQ(joker.myObjSeme->name(), c.name);
        if (c.sheet)
            EXPECT_EQ(joker.myObjSeme->sprite()->image.texture, c.sheet);
        else
            EXPECT_EQ(joker.myObjSeme->sprite(), nullptr);
    }
}

TEST(Card, TapDispatchFollowsWhereTheCardIs) {
    struct Case {
        bool selectable, onDiscard;
        int column;
        std::vector<std::string> calls;
        bool selectedAfter;
    } cases[] = {
        {true, false, -1, {}, true},
        {true, true, 2, {}, true},  // selection wins
        {false, true, -1, {"discard"}, false},
        {false, true, 3, {"discard"}, false},
        {false, false, 3, {"column 3"}, false},
        {false, false, -1, {}, false},  // a computer seat's card
    };
    for (const Case& c : cases) {
        CardScene s;
        RecordingActions mgr;
        Card& card = s.card(30, 1, c.selectable, true, &mgr);
        card.setDiscard(c.onDiscard);
        card.setMyCol(c.column);
        card.positionCard(0, 0);
        s.app.tapAt(s.engine().worldToScreen({0, 0}));
        s.app.runFrames(1);
        EXPECT_EQ(mgr.calls, c.calls);
        EXPECT_EQ(card.isSelect(), c.selectedAfter);
    }
}

TEST(Card, WithoutAnObjectDisplayDoesNothing) {
    Card c(5, 2, 1);
    DeckPl hand;
    hand.intDeck(0, 0, 1);
    c.initCard(10, 5, 2, 1, 2.0f, 1, true, true, nullptr);
    c.positionCard(1, 1);
    c.ruotateCard();
    c.setVertical();
    c.setSortingOrder(4);
    c.setVisible(false);
    c.setSelect();
    EXPECT_TRUE(c.isSelect());
    c.setIsJollyTris(true);
    c.setSemeJollyTris();
    c.playSound();
    c.moveCard(3, 3);
    c.moveCard(0, 0, 3, 3, true);
    c.onTap();
    c.addCardDeck(4, 4, &hand);
    EXPECT_EQ(hand.getAllCards(), std::vector<Card*>{&c}) << "it still changes hands";
    c.removeMe();
    EXPECT_EQ(c.myObj, nullptr);
    EXPECT_EQ(c.myObjSeme, nullptr);
    EXPECT_EQ(c.cardTx.texture, "Png/cards");
}

}  // namespace
}  // namespace trevolo
