#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "cards/DeckPl.h"

namespace trevolo {
namespace {

TEST(DeckPl, LayoutStepFollowsOrientationHandSizeAndScreen) {
    struct Case {
        int orient, width, n;
        float step;
    } cases[] = {
        {1, 1920, 12, 1.5f},  {1, 1920, 13, 1.4f},  {1, 1920, 14, 1.3f},  {1, 1920, 15, 1.5f},
        {1, 1280, 11, 1.5f},  {1, 1280, 12, 1.4f},  {1, 1280, 13, 1.3f},  {1, 1280, 14, 1.2f},
        {1, 1280, 15, 1.5f},  {2, 1920, 7, 1.0f},   {2, 1920, 8, 0.9f},   {2, 1280, 9, 0.75f},
        {4, 1920, 10, 0.75f}, {4, 1920, 11, 0.52f}, {2, 1920, 20, 0.52f}, {3, 1920, 9, 1.5f},
        {3, 1920, 10, 1.3f},  {3, 1280, 11, 1.3f},  {3, 1920, 12, 1.1f},  {-1, 1920, 12, 1.1f},
        {5, 1920, 3, 1.5f},
    };
    for (const Case& c : cases) {
        CardScene s(screenOf(c.width));
        DeckPl& hand = s.hand(-6, 3, c.orient);
        for (int i = 0; i < c.n; ++i)
            hand.addCard(&s.card(1 + i, c.orient, false, false));
        const bool vertical = c.orient == 2 || c.orient == 4;
        const auto& cards = hand.getAllCards();
        for (int i = 0; i < c.n; ++i) {
            const Vec3 p = cards[i]->myObj->localPosition();
            const float x = vertical ? -6 : -6 + c.step * i;
            const float y = vertical ? 3 - c.step * i : 3;
            EXPECT_NEAR(p.x, x, 1e-4) << c.orient << "/" << c.width << "/" << c.n << " i=" << i;
            EXPECT_NEAR(p.y, y, 1e-4) << c.orient << "/" << c.width << "/" << c.n << " i=" << i;
            EXPECT_EQ(p.z, -1.0f);
            // The human's hand lies above the pile and the stock; the others at 10 and up.
            EXPECT_EQ(cards[i]->myObj->sprite()->drawOrder,
                      c.orient == 1 ? drawOrder::humanHand(i) : 10 + i);
        }
    }
}

TEST(DeckPl, OnlyTheAddedCardIsTurnedOnASideSeat) {
    for (int orient : {1, 2, 3, 4}) {
        CardScene s;
        DeckPl& hand = s.hand(8, 3, orient);
        for (int code : {5, 6, 7})
            hand.addCard(&s.card(code, orient, false, false));
        hand.reSort();
        hand.reSort(1);
        const float expected = orient == 2 || orient == 4 ? 90.0f : 0.0f;
        for (Card* c : hand.getAllCards())
            EXPECT_EQ(c->myObj->rotation(), expected) << orient;
    }
}

TEST(DeckPl, LayingOutClearsEverySelectionAndKeepsOrderUnlessSorting) {
    for (int tipoOrder : {0, 3, -1}) {
        CardScene s;
        DeckPl& hand = s.hand(-8, -4, 1);
        for (int code : {30, 2, 53})
            hand.addCard(&s.card(code));
        hand.getAllCards()[0]->setSelect();
        hand.getAllCards()[2]->setSelect();
        hand.reSort(tipoOrder);
        EXPECT_TRUE(hand.getCardSel().empty()) << tipoOrder;
        EXPECT_EQ(codesOf(hand.getAllCards()), (std::vector<int>{30, 2, 53})) << tipoOrder;
        EXPECT_FLOAT_EQ(hand.getAllCards()[2]->myObj->localPosition().y, -4) << tipoOrder;
    }
}

// A card landing is not the player's doing: in the human's hand what was raised stays
// raised at its new place; a computer's hand is laid out as specified, clearing it.
TEST(DeckPl, ACardLandingKeepsTheHumansSelectionRaised) {
    for (int orient : {1, 3}) {
        CardScene s;
        DeckPl& hand = s.hand(-8, -4, orient);
        for (int code : {3, 4, 5})
            hand.addCard(&s.card(code, orient));
        hand.getAllCards()[1]->setSelect();
        hand.addCard(&s.card(6, orient));
        const bool human = orient == 1;
        EXPECT_EQ(codesOf(hand.getCardSel()), human ? std::vector<int>{4} : std::vector<int>{})
            << orient;
        EXPECT_FLOAT_EQ(hand.getAllCards()[1]->myObj->localPosition().y, human ? -3.5f : -4.0f)
            << orient;
        EXPECT_FLOAT_EQ(hand.getAllCards()[1]->myObj->localPosition().x, -8 + 1.5f) << orient;
        hand.reSort(0);
        EXPECT_TRUE(hand.getCardSel().empty()) << orient;
        EXPECT_FLOAT_EQ(hand.getAllCards()[1]->myObj->localPosition().y, -4.0f) << orient;
    }
}

TEST(DeckPl, SortingOnArrivalPutsEachCardInItsPlace) {
    for (int tipoOrder : {1, 2}) {
        CardScene s;
        s.app.prefs().setInt("tipoOrder", tipoOrder);
        DeckPl& hand = s.hand(-8, -4, 1);
        hand.sortOnArrival = true;
        for (int code : {27, 2, 15, 1})
            hand.addCard(&s.card(code));
        hand.getAllCards()[0]->setSelect();
        hand.addCard(&s.card(14));
        const std::vector<int> expected = tipoOrder == 1 ? std::vector<int>{1, 14, 27, 2, 15}
                                                         : std::vector<int>{1, 2, 14, 15, 27};
        EXPECT_EQ(codesOf(hand.getAllCards()), expected) << tipoOrder;
        EXPECT_EQ(codesOf(hand.getCardSel()), std::vector<int>{1}) << tipoOrder;
    }
}

// The sorted hand's (rank, suit) pairs; copies of one card may come in either order.
std::vector<std::pair<int, int>> ranksAndSuits(const std::vector<Card*>& cards) {
    std::vector<std::pair<int, int>> out;
    for (const Card* c : cards)
        out.emplace_back(c->valore, c->seme);
    return out;
}

TEST(DeckPl, SortsByRankOrBySuit) {
    const std::vector<int> codes = {108, 15, 2, 55, 53, 14, 1, 40, 107, 27, 66};
    struct Case {
        int tipoOrder;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {1,
         {{1, 0},
          {1, 0},
          {1, 1},
          {1, 2},
          {1, 3},
          {2, 0},
          {2, 1},
          {12, 0},
          {14, 5},
          {14, 5},
          {14, 6}}},
        {2,
         {{1, 0},
          {1, 0},
          {2, 0},
          {12, 0},
          {1, 1},
          {2, 1},
          {1, 2},
          {1, 3},
          {14, 5},
          {14, 5},
          {14, 6}}},
    };
    for (const Case& c : cases) {
        CardScene s;
        DeckPl& hand = s.hand(-8, -4, 1);
        for (int code : codes)
            hand.addCard(&s.card(code));
        hand.reSort(c.tipoOrder);
        EXPECT_EQ(ranksAndSuits(hand.getAllCards()), c.expected) << c.tipoOrder;
        for (size_t i = 0; i < hand.getAllCards().size(); ++i)
            EXPECT_EQ(hand.getAllCards()[i]->myObj->sprite()->drawOrder,
                      drawOrder::humanHand(int(i)));
    }
}

TEST(DeckPl, ComparisonsAreThreeWay) {
    const Card ace = Card::fromCode(1), aceCopy = Card::fromCode(55), two = Card::fromCode(2),
               spadeAce = Card::fromCode(14);
    EXPECT_LT(DeckPl::sortByValore(&ace, &two), 0);
    EXPECT_GT(DeckPl::sortByValore(&spadeAce, &ace), 0);
    EXPECT_LT(DeckPl::sortByValore(&spadeAce, &two), 0);
    EXPECT_EQ(DeckPl::sortByValore(&ace, &aceCopy), 0);
    EXPECT_GT(DeckPl::sortBySeme(&spadeAce, &two), 0);
    EXPECT_LT(DeckPl::sortBySeme(&ace, &two), 0);
    EXPECT_EQ(DeckPl::sortBySeme(&aceCopy, &ace), 0);
}

TEST(DeckPl, RemovesByIdentityNotByObject) {
    struct Case {
        std::vector<int> remove;
        std::vector<int> left;
    } cases[] = {
        {{55}, {1, 20, 1}},      // the second-deck copy, though its twin comes first
        {{1}, {20, 1, 55}},      // the first match only
        {{20, 99, 1}, {1, 55}},  // a card not in the hand is skipped
        {{1, 1, 1}, {20, 55}},  {{}, {1, 20, 1, 55}},
    };
    for (const Case& c : cases) {
        CardScene s;
        DeckPl& hand = s.hand(0, 0, 3);
        for (int code : {1, 20, 1, 55})
            hand.addCard(&s.card(code, 3, false, false));
        // Keys made without scene objects: only their identity can match.
        std::vector<Card> keys;
        for (int code : c.remove)
            keys.push_back(Card::fromCode(code));
        std::vector<Card*> cs;
        for (Card& k : keys)
            cs.push_back(&k);
        hand.removeCardGio(cs);
        EXPECT_EQ(codesOf(hand.getAllCards()), c.left);
        EXPECT_EQ(cs.size(), c.remove.size());
    }
}

TEST(DeckPl, RemovingItsOwnListEmptiesTheHand) {
    CardScene s;
    DeckPl& hand = s.hand(0, 0, 3);
    for (int code : {4, 5, 6})
        hand.addCard(&s.card(code, 3, false, false));
    hand.removeCardGio(hand.getAllCards());
    EXPECT_EQ(hand.getNunCardDeck(), 0);
}

TEST(DeckPl, RemovesTheSelectionKeepingTheRestInOrder) {
    CardScene s;
    DeckPl& hand = s.hand(-8, -4, 1);
    for (int code : {3, 4, 5, 6, 7, 8})
        hand.addCard(&s.card(code));
    hand.getAllCards()[1]->setSelect();
    hand.getAllCards()[4]->setSelect();
    EXPECT_EQ(codesOf(hand.getCardSel()), (std::vector<int>{4, 7}));
    hand.removeCardSel();
    EXPECT_EQ(codesOf(hand.getAllCards()), (std::vector<int>{3, 5, 6, 8}));
    hand.removeCardSel();
    EXPECT_EQ(hand.getNunCardDeck(), 4);
}

TEST(DeckPl, ResetDestroysEveryCard) {
    CardScene s;
    DeckPl& hand = s.hand(-8, -4, 1);
    for (int code : {3, 4, 53}) {
        Card& c = s.card(code);
        c.setValoreOrd(5, 0);
        c.setSemeJollyTris();
        hand.addCard(&c);
    }
    hand.resetDeck();
    EXPECT_EQ(hand.getNunCardDeck(), 0);
    s.app.runFrames(1);
    EXPECT_EQ(s.countObjects("C3_0_0") + s.countObjects("C14_5_0"), 0);
    EXPECT_EQ(s.countObjects("S_Png/fiori"), 0);
    hand.addCard();
    EXPECT_EQ(hand.getNunCardDeck(), 0);
}

}  // namespace
}  // namespace trevolo
