// The game scene as it comes out on real screens, from a 640 x 360 window to phones held
// sideways and a 4:3 tablet: what a finger sees on top is what it taps, no button covers a
// card, buttons are big enough for a finger, columns stay off the hand and the pile, and
// the summary panels lie inside the screen with their digits inside the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "menus/GameLayout.h"
#include "menus/SceneDriver.h"
#include "messages/MgrMessage.h"
#include "platform/Image.h"
#include "table/MyTable.h"
#include "table/SeatTags.h"

namespace trevolo {
namespace {

struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// An object's image in world units; quarter turns swap its sides.
Box boxOf(const Node& node) {
    const Vec3 p = node.worldPosition();
    const Vec2 s = node.worldScale();
    float w = std::abs(node.sprite()->image.width() / kPixelsPerUnit * s.x);
    float h = std::abs(node.sprite()->image.height() / kPixelsPerUnit * s.y);
    if (std::fmod(std::abs(node.worldRotation()) + 45.0f, 180.0f) > 90.0f)
        std::swap(w, h);
    return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool inside(const Box& inner, const Box& outer, float margin) {
    return inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
           inner.bottom >= outer.bottom + margin && inner.top <= outer.top - margin;
}

struct ScreenCase {
    const char* name;
    Screen screen;
};

// Windows at 16:9, 4:3 and 20:9, the 1280-pixel layout, and phones in device pixels.
const ScreenCase kScreens[] = {
    {"640x360", {640, 360}},         {"1280x720", {1280, 720}},      {"1920x1080", {1920, 1080}},
    {"1440x1080", {1440, 1080}},     {"2400x1080", {2400, 1080}},    {"667x375@2", {1334, 750, 2}},
    {"844x390@3", {2532, 1170, 3}},  {"915x412@3", {2745, 1236, 3}}, {"932x430@3", {2796, 1290, 3}},
    {"1024x768@2", {2048, 1536, 2}},
};

// Device pixels per world unit, and CSS pixels per world unit.
float pixelsPerUnit(Engine& e) {
    return float(e.screen().height) / (2 * e.camera().viewSize);
}
float cssPerUnit(Engine& e) {
    return pixelsPerUnit(e) / e.screen().density;
}

Box visibleArea(Engine& e) {
    const float halfH = e.camera().viewSize;
    const float halfW = halfH * float(e.screen().width) / float(e.screen().height);
    return {-halfW, -halfH, halfW, halfH};
}

const Node* findDeep(const Node& node, const std::string& name) {
    if (node.name() == name)
        return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = findDeep(*child, name))
            return found;
    }
    return nullptr;
}

// A game scene on that screen, dealt, with the human's first card drawn: 14 cards.
struct DealtGame {
    DealtGame(Screen screen, int players) : d(screen) {
        // Class-wide places outlive a scene; a fresh run starts from the defaults.
        DiscardArea::xDiscard = 6.0f;
        DeckCard::xDeckGame = 7.7f;
        d.app.prefs().setInt("numPlayer", players);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(players == 4 ? 34.5 : 18.1);
        const Vec3 stock = findDeep(*d.engine().sceneRoot(), "stockImage")->worldPosition();
        d.app.tapAt(d.engine().worldToScreen({stock.x, stock.y}));
        d.app.runSeconds(1);
    }
    MgrGame& mgr() { return d.behaviour<MgrGame>("MgrGame"); }
    std::vector<Card*> humanHand() { return mgr().players[0]->getDeckPl()->getAllCards(); }
    std::vector<const Node*> cards() {
        std::vector<const Node*> out;
        for (const Drawable& dr : d.engine().drawables()) {
            if (!dr.isText && dr.node->get<Card>())
                out.push_back(dr.node);
        }
        return out;
    }
    SceneDriver d;
};

TEST(ScreenGeometry, WhatAFingerSeesOfAHandCardIsWhatItTaps) {
    for (const ScreenCase& sc : kScreens) {
        for (int players : {2, 4}) {
            SCOPED_TRACE(std::string(sc.name) + ", " + std::to_string(players) + " players");
            DealtGame g(sc.screen, players);
            std::vector<Card*> hand = g.humanHand();
            ASSERT_EQ(hand.size(), 14u);
            for (std::size_t i = 0; i < hand.size(); ++i) {
                for (bool raised : {false, true}) {
                    Card& c = *hand[i];
                    if (raised)
                        c.setSelect();
                    // The card's upper strip, where its index is, left of the next card.
                    const Box box = boxOf(*c.myObj);
                    const float right =
                        i + 1 < hand.size() ? boxOf(*hand[i + 1]->myObj).left : box.right;
                    for (float fx : {0.1f, 0.5f, 0.9f}) {
                        const Vec2 at{box.left + (right - box.left) * fx, box.top - 0.15f};
                        EXPECT_EQ(g.d.engine().hitTest(at), c.myObj)
                            << "card " << i << (raised ? " raised" : "") << " at " << at.x << ", "
                            << at.y;
                    }
                    if (raised)
                        c.setSelect();
                }
            }
        }
    }
}

TEST(ScreenGeometry, ButtonsFitAFingerTouchNoOtherButtonAndCoverNoCard) {
    for (const ScreenCase& sc : kScreens) {
        for (int players : {2, 4}) {
            SCOPED_TRACE(std::string(sc.name) + ", " + std::to_string(players) + " players");
            DealtGame g(sc.screen, players);
            Engine& e = g.d.engine();
            std::vector<Box> buttons;
            for (const std::string& name : gameButtonNames()) {
                const Box b = boxOf(g.d.object(name));
                buttons.push_back(b);
                EXPECT_GE(b.width() * cssPerUnit(e), 44.0f) << name;
                EXPECT_GE(b.height() * cssPerUnit(e), 44.0f) << name;
                EXPECT_TRUE(inside(b, visibleArea(e), 0)) << name;
                for (const Node* card : g.cards())
                    EXPECT_FALSE(overlap(b, boxOf(*card))) << name << " covers " << card->name();
            }
            // Apart across or down: the table may stack its buttons in more than one column.
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    const Box& a = buttons[i];
                    const Box& b = buttons[j];
                    const float gap = std::max(
                        {a.bottom - b.top, b.bottom - a.top, a.left - b.right, b.left - a.right});
                    EXPECT_GE(gap * cssPerUnit(e), 4.0f) << "between buttons " << i << " and " << j;
                }
            }
        }
    }
}

TEST(ScreenGeometry, LongColumnsStopAboveTheHandAndOffThePileAndTheButtons) {
    for (const ScreenCase& sc : kScreens) {
        for (int columns : {10, 12}) {
            SCOPED_TRACE(std::string(sc.name) + ", " + std::to_string(columns) + " columns");
            DealtGame g(sc.screen, 2);
            MyTable& table = *g.mgr().myTable;
            int code = 1;
            for (int k = 0; k < columns; ++k) {
                std::vector<Card*> meld;
                for (int i = 0; i < 8 + k % 6; ++i, ++code) {
                    // Any natural card will do, twice over if need be.
                    if (code % 54 == 53)
                        code += 2;
                    if (code > 108)
                        code = 1;
                    Node& object = table.node().createChild("column card");
                    Card& c = object.add<Card>();
                    c.initCard(10, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                               UtilGame::getDorsoCard(code), 2.0f, 3, false, true, nullptr);
                    c.positionCard(0, 0);
                    meld.push_back(&c);
                }
                table.execAppoggio(meld, -1, false);
            }
            g.d.app.runSeconds(4);
            // The hand's row, a raised card included, the pile, the stock and the buttons.
            std::vector<const Node*> keepOff;
            for (Card* c : g.humanHand()) {
                c->setSelect();
                keepOff.push_back(c->myObj);
            }
            keepOff.push_back(findDeep(*g.d.engine().sceneRoot(), "stockImage"));
            for (Card* c : g.mgr().discardArea->disCards)
                keepOff.push_back(c->myObj);
            for (const std::string& name : gameButtonNames())
                keepOff.push_back(&g.d.object(name));
            for (const auto& [k, column] : table.getAllCol()) {
                for (const Card* c : column) {
                    const Box box = boxOf(*c->myObj);
                    EXPECT_TRUE(inside(box, visibleArea(g.d.engine()), 0)) << "column " << k;
                    for (const Node* other : keepOff)
                        EXPECT_FALSE(overlap(box, boxOf(*other)))
                            << "column " << k << " of " << column.size() << " reaches "
                            << other->name();
                }
            }
        }
    }
}

TEST(ScreenGeometry, SummaryPanelsLieInsideTheScreenAndTheirDigitsInsideThePanel) {
    for (const ScreenCase& sc : kScreens) {
        SCOPED_TRACE(sc.name);
        DealtGame g(sc.screen, 2);
        Engine& e = g.d.engine();
        // A first win shows both record panels, then the statistics.
        g.d.behaviour<MgrMessage>("MgrMessage").finePartita(0, 5, 1, 2);
        for (double at : {0.5, 4.5, 8.5}) {
            g.d.app.runSeconds(at == 0.5 ? 0.5 : 4);
            const Node* panel = e.find("pnlInfo");
            ASSERT_TRUE(panel) << at;
            const Box box = boxOf(*panel);
            // At least 8 CSS pixels from the screen's edge.
            EXPECT_TRUE(inside(box, visibleArea(e), 8.0f / cssPerUnit(e)))
                << at << "s: panel " << box.bottom << ".." << box.top;
            int digits = 0;
            for (const auto& child : panel->children()) {
                if (child->destroyed() || !child->sprite())
                    continue;
                ++digits;
                EXPECT_TRUE(inside(boxOf(*child), box, 0.3f)) << at << "s: a digit by the edge";
            }
            EXPECT_GT(digits, 0) << at;
        }
    }
}

TEST(SeatTags, FourPlayersSeeEachComputerHandsCountAndWhoseTurnItIs) {
    DealtGame g({1920, 1080}, 4);
    SeatTags& tags = g.d.behaviour<SeatTags>("SeatTags");
    auto text = [&](int seat) { return tags.textOf(seat); };
    auto lit = [&](int seat) { return tags.labelOf(seat)->label()->color == SeatTags::kLit; };
    EXPECT_EQ(text(1), "Ovest 13");
    EXPECT_EQ(text(2), "Nord 13");
    EXPECT_EQ(text(3), "Est 13");
    EXPECT_EQ(text(0), "Tocca a te");
    EXPECT_FALSE(lit(1) || lit(2) || lit(3));
    // The human discards: the west draws, its label lights and counts along.
    MgrGame& mgr = g.mgr();
    mgr.players[0]->getDeckPl()->getAllCards().back()->setSelect();
    mgr.clickDiscardCard();
    g.d.app.runSeconds(0.5);
    EXPECT_EQ(mgr.idxCurrPl(), 1);
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(2) || lit(3));
    EXPECT_EQ(text(0), "");
    g.d.app.runSeconds(2);
    EXPECT_EQ(text(1), "Ovest " + std::to_string(mgr.players[1]->getDeckPl()->getNunCardDeck()));
    // Labels and cue are text: they take no taps and cover nothing that does.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(tags.labelOf(seat)->tappable());
}

TEST(SeatTags, TwoPlayersAreToldOnlyWhenItIsTheirTurn) {
    DealtGame g({1920, 1080}, 2);
    SeatTags& tags = g.d.behaviour<SeatTags>("SeatTags");
    ASSERT_NE(tags.labelOf(0), nullptr);
    EXPECT_EQ(tags.textOf(0), "Tocca a te");
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_EQ(tags.labelOf(seat), nullptr);
    MgrGame& mgr = g.mgr();
    mgr.players[0]->getDeckPl()->getAllCards().back()->setSelect();
    mgr.clickDiscardCard();
    g.d.app.runSeconds(0.5);
    EXPECT_EQ(tags.textOf(0), "");
}

// Once the human has gone out, nobody's turn is told, though the turn passed to no one.
TEST(SeatTags, NoTurnIsToldOnceTheHumanHasGoneOut) {
    DiscardArea::xDiscard = 6.0f;
    DeckCard::xDeckGame = 7.7f;
    // Four sets and a card to attach to one of them for the human, then its discard.
    MgrGame::stackNextShuffle(
        {26, 2,  39, 3,  52, 5,  25, 6,  38, 27,  51,  28,  24,  29,  37,  55,  50,  57,
         23, 58, 36, 70, 49, 71, 11, 90, 60, 10,  22,  1,   4,   7,   8,   9,   12,  13,
         14, 15, 16, 17, 18, 19, 20, 21, 30, 31,  32,  33,  34,  35,  40,  41,  42,  43,
         44, 45, 46, 47, 48, 53, 54, 56, 59, 61,  62,  63,  64,  65,  66,  67,  68,  69,
         72, 73, 74, 75, 76, 77, 78, 79, 80, 81,  82,  83,  84,  85,  86,  87,  88,  89,
         91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108});
    SceneDriver d;
    d.app.prefs().setInt("numPlayer", 2);
    d.engine().loadScene(kGameScene);
    d.app.runSeconds(18.1);
    MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
    SeatTags& tags = d.behaviour<SeatTags>("SeatTags");
    auto hand = [&] { return mgr.players[0]->getDeckPl()->getAllCards(); };
    mgr.getNextCard();
    d.app.runSeconds(1);
    for (int i = 0; i < 12; ++i)
        hand()[std::size_t(i)]->setSelect();
    mgr.clickTable();
    d.app.runSeconds(1);
    hand()[1]->setSelect();
    mgr.clickAppoggio(0);
    d.app.runSeconds(1);
    EXPECT_EQ(tags.textOf(0), "Tocca a te");
    ASSERT_EQ(hand().size(), 1u);
    hand()[0]->setSelect();
    mgr.clickDiscardCard();
    d.app.runSeconds(1);
    ASSERT_TRUE(mgr.isDealOver());
    EXPECT_EQ(tags.textOf(0), "");
}

}  // namespace
}  // namespace trevolo
