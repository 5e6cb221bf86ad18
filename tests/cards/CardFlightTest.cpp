#include <gtest/gtest.h>

#include <cmath>

#include "cards/CardScene.h"

namespace trevolo {
namespace {

struct Point {
    float x, y;
};

// A card in flight, with the point it reached recorded at the start and after each frame.
struct FlightScene : CardScene {
    FlightScene() {
        app.afterFrame = [this] {
            if (flying && flying->myObj && !flying->myObj->destroyed())
                record();
        };
    }
    void record() {
        const Vec3 p = flying->myObj->localPosition();
        path.push_back({p.x, p.y});
    }
    void fly(Point from, Point to, bool ruota = false, DeckPl* deck = nullptr) {
        flying->addCardDeck(from.x, from.y, to.x, to.y, ruota, deck);
        record();
    }

    Card* flying = nullptr;
    std::vector<Point> path;
};

TEST(CardFlight, StepLengthDependsOnTheDistance) {
    struct Case {
        Point from, to;
        float dx, dy;  // the first step
    } cases[] = {
        {{0, 0}, {3, 4}, 0.1f, 0.4f / 3},  // exactly 5
        {{0, 0}, {5.01f, 0}, 0.3f, 0},     // just above 5
        {{0, 0}, {-4, 0}, -0.1f, 0},
        {{1, -3}, {-5, 3}, -0.3f, 0.3f},  // steep: measured along x only
        {{2, 1}, {2, -3}, 0, -0.1f},      // vertical, down
        {{2, -3}, {2, 4}, 0, 0.3f},       // vertical, up
    };
    for (const Case& c : cases) {
        FlightScene s;
        s.flying = &s.card(9);
        s.fly(c.from, c.to);
        s.app.runSeconds(3);
        const std::string where = std::to_string(c.to.x) + "," + std::to_string(c.to.y);
        ASSERT_GE(s.path.size(), 3u) << where;
        EXPECT_NEAR(s.path[0].x - c.from.x, c.dx, 1e-5) << where;
        EXPECT_NEAR(s.path[0].y - c.from.y, c.dy, 1e-5) << where;
        // Every step is the same and lies on the line until the card is placed at the end.
        for (size_t i = 1; i + 1 < s.path.size(); ++i) {
            const Point& p = s.path[i];
            const Point& q = s.path[i - 1];
            if (p.x == c.to.x && p.y == c.to.y)
                break;
            EXPECT_NEAR(p.x - q.x, c.dx, 1e-4) << where << " step " << i;
            EXPECT_NEAR(p.y - q.y, c.dy, 1e-4) << where << " step " << i;
        }
        EXPECT_EQ(s.path.back().x, c.to.x) << where;
        EXPECT_EQ(s.path.back().y, c.to.y) << where;
    }
}

TEST(CardFlight, FromTheStockToTheSouthHandTakesTwentySixSteps) {
    FlightScene s;
    DeckPl& hand = s.hand(0, -4.3f, 1);
    s.flying = &s.card(9);
    s.fly({7.7f, -2.1f}, {0, -4.3f}, false, &hand);
    EXPECT_NE(s.app.log().lines().back().find("DISTANZA 8.00"), std::string::npos);
    s.app.runFrames(25);
    ASSERT_EQ(s.path.size(), 26u);
    EXPECT_NEAR(s.path[24].x, 0.2f, 1e-4);
    EXPECT_NEAR(s.path[25].x, -0.1f, 1e-4) << "the last step overshoots";
    EXPECT_TRUE(hand.getAllCards().empty());
    s.app.runFrames(1);
    EXPECT_EQ(s.path.back().x, 0.0f);
    EXPECT_EQ(s.path.back().y, -4.3f);
    EXPECT_EQ(hand.getAllCards(), std::vector<Card*>{s.flying});
}

TEST(CardFlight, ArrivalJoinsTheHandWhichLaysItOut) {
    CardScene s;
    DeckPl& hand = s.hand(-8, -4, 1);
    Card& first = s.card(2);
    hand.addCard(&first);
    Card& drawn = s.card(3);
    drawn.addCardDeck(7.7f, -2.1f, 0, -4, false, &hand);
    s.app.runSeconds(1);
    EXPECT_EQ(hand.getAllCards(), (std::vector<Card*>{&first, &drawn}));
    EXPECT_FLOAT_EQ(drawn.myObj->localPosition().x, -8 + 1.5f);
    EXPECT_EQ(drawn.myObj->sprite()->drawOrder, drawOrder::humanHand(1));
}

TEST(CardFlight, ZeroLengthFlightArrivesAtOnceWithItsSound) {
    CardScene s;
    DeckPl& hand = s.hand(0, 0, 3);
    Card& c = s.card(53);
    c.setValoreOrd(8, 1);
    c.setIsJollyTris(true);
    c.positionCard(2, 2);
    c.addCardDeck(2, 2, false, &hand);
    EXPECT_EQ(hand.getAllCards(), std::vector<Card*>{&c});
    EXPECT_NE(c.myObjSeme, nullptr);
    EXPECT_EQ(s.app.audio().played(), std::vector<std::string>{"card"});
}

TEST(CardFlight, SpinIsUndoneButAnEarlierTurnStays) {
    struct Case {
        bool vertical, ruota;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        CardScene s;
        s.app.runSeconds(1);  // past the app's first half second
        Card& card = s.card(40);
        if (c.vertical)
            card.setVertical();
        const float before = card.myObj->rotation();
        card.moveCard(0, 0, 1, 0, c.ruota);
        EXPECT_FLOAT_EQ(card.myObj->rotation(), before + (c.ruota ? 7.0f : 0.0f));
        s.app.runFrames(3);
        EXPECT_FLOAT_EQ(card.myObj->rotation(), before + (c.ruota ? 28.0f : 0.0f));
        s.app.runSeconds(1);
        EXPECT_FLOAT_EQ(card.myObj->rotation(), c.vertical ? 90.0f : 0.0f);
    }
}

TEST(CardFlight, SuitMarkerAppearsOnArrivalAndGoesAtTheNextFlight) {
    CardScene s;
    Card& joker = s.card(107);
    joker.setValoreOrd(6, 3);
    joker.setIsJollyTris(true);
    joker.moveCard(0, 0, 2, 0, false);
    EXPECT_EQ(joker.myObjSeme, nullptr) << "not while flying";
    s.app.runSeconds(1);
    ASSERT_NE(joker.myObjSeme, nullptr);
    EXPECT_FLOAT_EQ(joker.myObjSeme->localPosition().x, 2);
    EXPECT_FLOAT_EQ(joker.myObjSeme->localPosition().y, 0.6f);
    joker.moveCard(4, 0);
    EXPECT_EQ(joker.myObjSeme, nullptr);
    s.app.runFrames(1);
    EXPECT_EQ(s.countObjects("S_Png/quadri"), 0);
    s.app.runSeconds(1);
    EXPECT_EQ(s.countObjects("S_Png/quadri"), 1);
}

TEST(CardFlight, SoundFollowsThePreference) {
    for (int soundOn : {0, 1, 2}) {
        CardScene s;
        s.app.prefs().setInt("soundOn", soundOn);
        Card& c = s.card(12);
        c.moveCard(0, 0, 1, 1, false);
        s.app.runSeconds(1);
        EXPECT_EQ(s.app.audio().played().size(), soundOn == 1 ? 1u : 0u) << soundOn;
        EXPECT_FLOAT_EQ(c.myObj->localPosition().x, 1) << "the flight is the same";
    }
}

TEST(CardFlight, CardDestroyedInFlightNeverArrives) {
    CardScene s;
    DeckPl& hand = s.hand(0, -4, 1);
    Card& c = s.card(53);
    c.setValoreOrd(8, 1);
    c.setIsJollyTris(true);
    c.addCardDeck(7, 0, 0, -4, true, &hand);
    s.app.runFrames(5);
    c.removeMe();
    s.app.runSeconds(2);
    EXPECT_TRUE(hand.getAllCards().empty());
    EXPECT_EQ(s.countObjects("S_Png/picche"), 0);
    EXPECT_EQ(s.engine().scheduler().size(), 0u);
}

TEST(CardFlight, CardDestroyedInAFlightStartedElsewhereNeverArrives) {
    CardScene s;
    DeckPl& hand = s.hand(0, -4, 1);
    Node& dealer = s.engine().createObject("dealer");
    Card& c = s.card(8);
    s.engine().start(dealer, c.moveCardCore(7, 0, 0, -4, true, &hand));
    s.app.runFrames(5);
    c.removeMe();
    s.app.runSeconds(2);
    EXPECT_TRUE(hand.getAllCards().empty());
    EXPECT_EQ(s.engine().scheduler().size(), 0u);
}

TEST(CardFlight, HandDestroyedInFlightIsNotJoined) {
    CardScene s;
    DeckPl& hand = s.hand(0, -4, 1);
    Card& c = s.card(8);
    c.addCardDeck(7, 0, 0, -4, false, &hand);
    s.app.runFrames(5);
    hand.node().destroy();
    s.app.runSeconds(2);
    EXPECT_FLOAT_EQ(c.myObj->localPosition().x, 0);
    EXPECT_FLOAT_EQ(c.myObj->localPosition().y, -4);
}

}  // namespace
}  // namespace trevolo
