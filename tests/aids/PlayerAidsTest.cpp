// The player aids in the game scene: what they show, and that they change nothing of the
// game itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cards/Card.h"
#include "match/DealResult.h"
#include "match/Hint.h"
#include "match/MatchScene.h"
#include "match/SelectionPoints.h"
#include "menus/RulesScreen.h"
#include "platform/Node.h"
#include "scenes/StateDump.h"

namespace trevolo {
namespace {

// The going-out deck: the human holds four kings, queens, jacks and tens of spades, hearts
// and diamonds and the jack of clubs, and draws the ten of clubs.
const std::vector<int> kFourSetsDeck = {
    26, 2,  39, 3,  52, 5,  25, 6,  38, 27, 51, 28,  24,  29,  37,  55,  50,  57,  23,  58, 36, 70,
    49, 71, 11, 90, 60, 10, 22, 1,  4,  7,  8,  9,   12,  13,  14,  15,  16,  17,  18,  19, 20, 21,
    30, 31, 32, 33, 34, 35, 40, 41, 42, 43, 44, 45,  46,  47,  48,  53,  54,  56,  59,  61, 62, 63,
    64, 65, 66, 67, 68, 69, 72, 73, 74, 75, 76, 77,  78,  79,  80,  81,  82,  83,  84,  85, 86, 87,
    88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108};

std::vector<Card*> cards(std::vector<Card>& owned) {
    std::vector<Card*> out;
    for (Card& c : owned)
        out.push_back(&c);
    return out;
}

std::vector<Card> fromCodes(const std::vector<int>& codes) {
    std::vector<Card> out;
    for (int code : codes)
        out.push_back(Card::fromCode(code));
    return out;
}

TEST(WhoWon, TheLineNamesTheWinnerAndWithFourPlayersItsSeat) {
    const struct {
        int winner, players;
        const char* line;
    } cases[] = {
        {0, 2, "Hai vinto!"},
        {0, 4, "Hai vinto!"},
        {2, 2, "Vince il computer"},
        {1, 4, "Vince il computer (Ovest)"},
        {2, 4, "Vince il computer (Nord)"},
        {3, 4, "Vince il computer (Est)"},
        {-1, 2, "Mazzo finito: nessun vincitore"},
        {-1, 4, "Mazzo finito: nessun vincitore"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DealResult::winnerLine(c.winner, c.players), c.line)
            << c.winner << " of " << c.players;
}

TEST(SelectionPointsText, WhatTheSelectionIsWorthAsMelds) {
    // Codes: clubs 1-13, spades 14-26, hearts 27-39, diamonds 40-52 (ace first); 53, 54 jokers.
    const struct {
        std::vector<int> codes;
        bool opened;
        const char* text;
    } cases[] = {
        {{13, 26, 39}, false, "30 punti"},                        // three kings, under 40
        {{13, 26, 39, 12, 25, 38}, false, "apertura: 60 punti"},  // kings and queens
        {{13, 26, 39, 12, 25, 38}, true, "60 punti"},             // opened: just the points
        {{5, 6, 7, 53}, false, "26 punti"},                       // a joker as the 8
        {{1, 14, 27}, false, "33 punti"},                         // aces in a set count 11
        {{4, 5, 6, 7, 8, 9}, false, "39 punti"},                  // two runs of three
        {{13, 26}, false, ""},                                    // two cards: no meld
        {{13, 26, 5}, false, ""},                                 // no meld
        {{13, 26, 39, 5}, false, ""},                             // a card left over
    };
    for (const auto& c : cases) {
        std::vector<Card> owned = fromCodes(c.codes);
        EXPECT_EQ(SelectionPoints::describe(cards(owned), c.opened), c.text) << c.codes.size();
    }
}

struct AidsScene : MatchScene {
    explicit AidsScene(const std::vector<int>& deck = kFourSetsDeck, int players = 2)
        : MatchScene((MgrGame::stackNextShuffle(deck), players)) {}

    std::vector<Card*>& hand() { return mgr->players[0]->getDeckPl()->getAllCards(); }
    std::string label(const char* name) {
        Node* n = app.engine().find(name);
        return n && n->label() ? n->label()->text : "";
    }
    HintAdvisor& advisor() { return *app.engine().find("HintAdvisor")->get<HintAdvisor>(); }
    nlohmann::json state() {
        nlohmann::json d = dumpState(app.engine(), 0, app.prefs(), {}, {});
        d.erase("hint");
        return d;
    }
    // A tap near the card's left edge, the part its right-hand neighbour leaves visible.
    void tap(Card* c) {
        const Vec3 p = c->myObj->worldPosition();
        app.tapAt(app.engine().worldToScreen({p.x - 0.6f, p.y}));
        app.runFrames(1);
    }
    void drawAndLand() {
        mgr->getNextCard();
        app.runSeconds(1);
    }
};

TEST(SelectionPointsLabel, FollowsTheHumansSelectionBesideTheHand) {
    AidsScene scene;
    scene.runDeal();
    scene.drawAndLand();
    auto& hand = scene.hand();  // K K K Q Q Q ... in suit order
    scene.tap(hand[0]);
    scene.tap(hand[1]);
    EXPECT_EQ(scene.label("txtPunti"), "");
    for (int i = 2; i < 6; ++i)
        scene.tap(hand[std::size_t(i)]);
    ASSERT_EQ(scene.mgr->players[0]->getCardsSel().size(), 6u);
    EXPECT_EQ(scene.label("txtPunti"), "apertura: 60 punti");
    scene.tap(hand[5]);
    EXPECT_EQ(scene.label("txtPunti"), "");  // K K K Q Q: a queen short
    scene.tap(hand[4]);
    scene.tap(hand[3]);
    EXPECT_EQ(scene.label("txtPunti"), "30 punti");
}

// The label looks again only when a selection or the hand changed: each of these changes
// reaches it without a tap.
TEST(SelectionPointsLabel, FollowsChangesMadeWithoutATap) {
    AidsScene scene;
    scene.runDeal();
    scene.drawAndLand();
    auto& hand = scene.hand();
    // A frame runs even with nothing due, as a window's would.
    auto frame = [&scene] {
        Engine& e = scene.app.engine();
        e.runFrame(HeadlessApp::timeOfFrame(e.frame() + 1));
    };
    for (std::size_t i = 0; i < 6; ++i)
        hand[i]->setSelect();
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "apertura: 60 punti");
    scene.mgr->players[0]->setAperturaOk(true);
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "60 punti") << "the seat has opened";
    scene.mgr->players[0]->getDeckPl()->reSort();
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "") << "laying the hand out again unselects it";
    for (std::size_t i = 0; i < 3; ++i)
        hand[i]->setSelect();
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "30 punti");
    hand[2]->setNoSelect();
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "");
    hand[2]->setSelect();
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "30 punti");
    // A selected card leaves the hand still selected.
    scene.mgr->players[0]->getDeckPl()->removeCard(hand[2]);
    frame();
    EXPECT_EQ(scene.label("txtPunti"), "") << "K K";
}

TEST(HintInScene, ChangesNothingOfTheGameAndNoOrderValueOfACard) {
    // The human holds a joker instead of the jack of clubs: a search that judged by writing
    // would leave the place it tried last in the joker.
    std::vector<int> deck = kFourSetsDeck;
    std::swap(deck[24], deck[59]);
    ASSERT_EQ(deck[24], 53);
    AidsScene scene(deck);
    scene.runDeal();
    scene.mgr->getNextCard();
    scene.app.runSeconds(1);
    struct Values {
        int ord, suit, frozen;
        bool tris;
        bool operator==(const Values&) const = default;
    };
    auto values = [&] {
        std::vector<Values> out;
        for (Card* c : scene.mgr->players[0]->getDeckPl()->getAllCards())
            out.push_back({c->valoreOrd, c->mySemeOrder, c->valoreOrdFreez, c->isJollyTris});
        return out;
    };
    const auto before = values();
    const nlohmann::json state = dumpState(scene.app.engine(), 0, scene.app.prefs(), {}, {});
    HintAdvisor& advisor = *scene.app.engine().find("HintAdvisor")->get<HintAdvisor>();
    advisor.showHint();
    ASSERT_EQ(advisor.current().kind, Hint::Kind::LayDown);
    // The search weighed groups with the joker; the four natural sets leave it out.
    const auto& held = scene.hand();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                            [](const Card* c) { return c->valore == Card::VAL_JOLLY; }));
    EXPECT_EQ(values(), before);
    nlohmann::json after = dumpState(scene.app.engine(), 0, scene.app.prefs(), {}, {});
    ASSERT_TRUE(after.contains("hint"));
    after.erase("hint");
    EXPECT_EQ(after, state);
}

TEST(HintInScene, OnlyOnTheHumansTurnAndGoneWhenTheHandChanges) {
    AidsScene scene;
    HintAdvisor& advisor = scene.advisor();
    advisor.showHint();  // still dealing
    EXPECT_EQ(advisor.current().kind, Hint::Kind::None);
    EXPECT_FALSE(advisor.used());
    scene.runDeal();
    advisor.showHint();
    EXPECT_EQ(advisor.current().kind, Hint::Kind::Draw);
    EXPECT_EQ(scene.label("txtHint"), "Suggerimento: pesca dal mazzo");
    scene.drawAndLand();
    EXPECT_EQ(advisor.current().kind, Hint::Kind::None);
    EXPECT_EQ(scene.label("txtHint"), "");
}

TEST(DealEnd, TheWinnerLineAndTheComputerHandsFaceUpUntilTheTableIsCleared) {
    AidsScene scene;
    scene.runDeal();
    scene.drawAndLand();
    for (int i = 0; i < 12; ++i)
        scene.hand()[std::size_t(i)]->setSelect();
    scene.mgr->clickTable();
    scene.app.runSeconds(1);
    scene.hand()[1]->setSelect();
    scene.mgr->clickAppoggio(0);
    scene.app.runSeconds(1);
    ASSERT_EQ(scene.hand().size(), 1u);
    scene.hand()[0]->setSelect();
    scene.mgr->clickDiscardCard();
    scene.app.runFrames(1);
    ASSERT_TRUE(scene.mgr->isDealOver());
    EXPECT_EQ(scene.label("txtWinner"), "Hai vinto!");
    for (Card* c : scene.mgr->players[2]->getDeckPl()->getAllCards())
        EXPECT_EQ(c->myObj->sprite()->image.texture, "Png/cards");
    // The summary's 18 s, then the new deal clears the table 4 s later.
    scene.app.runSeconds(21.9);
    EXPECT_EQ(scene.label("txtWinner"), "Hai vinto!");
    scene.app.runSeconds(0.2);
    EXPECT_EQ(scene.app.engine().find("txtWinner"), nullptr);
}

TEST(RulesScreenInGame, PausesScrollsWithinItsTextAndClosesBackToTheGame) {
    AidsScene scene;
    Engine& e = scene.app.engine();
    RulesScreen* rules = RulesScreen::open(e);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(RulesScreen::open(e), nullptr);  // one at a time
    EXPECT_TRUE(e.paused());
    EXPECT_FALSE(rules->english());
    EXPECT_FALSE(scene.app.prefs().ints().count("rulesLang"));  // opening stores nothing
    EXPECT_GT(rules->maxScroll(), 5.0f);
    e.queueScroll(-300);
    scene.app.runFrames(1);
    EXPECT_EQ(rules->scrollOffset(), 0.0f);
    e.queueScroll(540);  // 540 pixels of 1080: 5.4 units
    scene.app.runFrames(1);
    EXPECT_NEAR(rules->scrollOffset(), 5.4f, 1e-4);
    e.queueScroll(1e6f);
    scene.app.runFrames(1);
    EXPECT_EQ(rules->scrollOffset(), rules->maxScroll());
    rules->toggleLanguage();
    EXPECT_TRUE(rules->english());
    EXPECT_EQ(scene.app.prefs().getInt("rulesLang"), 1);
    rules->close();
    EXPECT_FALSE(e.paused());
    scene.app.runFrames(1);
    EXPECT_EQ(RulesScreen::find(e), nullptr);
    // The next one opens in the language chosen.
    EXPECT_TRUE(RulesScreen::open(e) != nullptr);
    scene.app.runFrames(1);
    EXPECT_TRUE(RulesScreen::find(e)->english());
}

}  // namespace
}  // namespace trevolo
