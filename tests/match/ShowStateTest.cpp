// The scene laid out from states met in self-play reads back as those states, at rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchScene.h"
#include "match/SavedDeal.h"
#include "platform/Node.h"

namespace trevolo {
namespace {

// The match at every turn start of a few deals with every seat played by the computer.
std::vector<MatchState> statesFromPlay(int players, std::uint64_t seed, int deals) {
    HeadlessApp app(HeadlessOptions{seed, Screen{1920, 1080}, "", nullptr});
    app.log().keep = false;
    app.audio().keep = false;
    registerScenes(app.engine(), SceneOptions{false, false});
    app.prefs().setInt("numPlayer", players);
    app.engine().loadScene(kGameScene);
    MgrGame* mgr = app.engine().find("MgrGame")->get<MgrGame>();
    mgr->setAutomatic(0, true);
    std::vector<MatchState> out;
    int ended = 0;
    // Each state is copied as its turn starts, before play moves on. A deal counts as ended
    // whether a seat won it or the stock ran out.
    mgr->events().subscribe([&](const MatchEvent& e) {
        if (e.kind == MatchEvent::Kind::TurnStarted)
            out.push_back(mgr->state());
        else if (e.kind == MatchEvent::Kind::DealWon || e.kind == MatchEvent::Kind::StockEmpty)
            ++ended;
    });
    // The count of ended deals is looked at once a second. The limit of 3600 simulated seconds
    // keeps a stalled game from hanging the test; the caller then sees it as too few states.
    for (int second = 0; ended < deals && second < 3600; ++second)
        app.runSeconds(1);
    return out;
}

// Walks the whole tree below a node. A destroyed node is not counted itself, but its children are
// still visited.
int liveCards(const Node& from) {
    int n = !from.destroyed() && from.get<Card>() ? 1 : 0;
    for (const auto& child : from.children())
        n += liveCards(*child);
    return n;
}

// Looks through the pile, the table's columns and the seats' hands, and stops at the first card
// found in motion.
bool anyFlying(MgrGame& mgr) {
    for (const Card* c : mgr.discardArea->disCards)
        if (c->isFlying())
            return true;
    // A card on the table also has to know its own column: one whose number differs from the key
    // it is filed under counts as not at rest.
    for (const auto& [k, column] : mgr.myTable->colAppo)
        for (const Card* c : column)
            if (c->isFlying() || c->getMyCol() != k)
                return true;
    for (const Giocatore* seat : mgr.players)
        for (const Card* c : seat->getDeckPl()->getAllCards())
            if (c->isFlying())
                return true;
    return false;
}

TEST(ShowState, StatesFromSelfPlayAreShownAtRestAndReadBackUnchanged) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        const std::vector<MatchState> states = statesFromPlay(players, 5, 2);
        // Guards against a self-play that stalled early, which would leave the loop below with
        // little or nothing to check.
        ASSERT_GT(states.size(), 40u);
        MatchScene s(players);
        s.runDeal();
        int withJoker = 0;
        // One scene shows them one after the other: each clears what the last one left.
        for (std::size_t i = 0; i < states.size(); i += 3) {
            SCOPED_TRACE("turn start " + std::to_string(i));
            const MatchState want = settled(states[i]);
            // The state goes in as it was recorded, while the comparison uses its settled form, so
            // showing has to bring any unfinished movement to its end.
            s.mgr->show(states[i]);
            MatchState shown;
            // The scene's objects and the manager's own state are two separate readings, and both
            // must agree with the wanted state.
            s.mgr->readScene(shown);
            ASSERT_EQ(shown, want);
            EXPECT_EQ(s.mgr->state(), want);
            s.app.runFrames(2);
            s.mgr->readScene(shown);
            ASSERT_EQ(shown, want) << "nothing moves after the showing";
            EXPECT_FALSE(anyFlying(*s.mgr));
            // The game has 108 cards, and those still in the stock have no card object: with 40 in
            // the stock, 68 must be found. A higher count means leftovers from the state shown
            // before.
            EXPECT_EQ(liveCards(*s.app.engine().sceneRoot()), 108 - int(want.stock.size()))
                << "every card shown once, none left from before";
            EXPECT_EQ(s.mgr->txtCount->label()->text, std::to_string(want.stock.size()));
            ASSERT_NE(s.mgr->myTable->activePl, nullptr);
            EXPECT_TRUE(s.computerTurns.empty()) << "showing starts no turn";
            for (const auto& [k, column] : s.mgr->myTable->colAppo) {
                for (const Card* c : column) {
                    if (c->valore != Card::VAL_JOLLY)
                        continue;
                    // Counts jokers over all the states shown for this number of players, in a set
                    // or not. The suit is checked for those in a set alone.
                    ++withJoker;
                    if (c->isJollyTris) {
                        EXPECT_NE(c->myObjSeme, nullptr) << "a set's joker shows its suit";
                    }
                }
            }
        }
        EXPECT_GT(withJoker, 0) << "the states met include a joker on the table";
    }
}

}  // namespace
}  // namespace trevolo
