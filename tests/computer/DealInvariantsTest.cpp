#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "match/MgrGame.h"
#include "platform/FileStore.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "scenes/Scenes.h"
#include "selfplay/DealInvariants.h"
#include "table/MyTable.h"

namespace trevolo {

namespace {

// A two-player game brought to the human's first turn, watched from its first frame.
struct WatchedGame {
    WatchedGame() {
        app.prefs().setInt("numPlayer", 2);
        registerScenes(app.engine());
        app.afterFrame = [this] { invariants.checkFrame(); };
        app.engine().loadScene(kGameScene);
        app.runSeconds(19);
        mgr = app.engine().find("MgrGame")->get<MgrGame>();
    }
    std::vector<Card*>& hand(int seat) { return mgr->players[seat]->getDeckPl()->getAllCards(); }
    // On to the checker's next look, whether or not the game has a frame to run: a fault
    // made behind the match's back raises no event.
    void runPastNextCheck() {
        app.runFrames(DealInvariants::kFramesBetweenChecks);
        invariants.checkFrame();
    }
    // As the match tells the end of a deal with no winner.
    void endDeal() { mgr->events().raise(MatchEvent(MatchEvent::Kind::StockEmpty)); }
    bool reported(const std::string& what) const {
        for (const InvariantFailure& f : invariants.failures()) {
            if (f.what.find(what) != std::string::npos)
                return true;
        }
        return false;
    }

    HeadlessApp app;
    DealInvariants invariants{app.engine(), 1};
    MgrGame* mgr = nullptr;
};

struct Fault {
    const char* name;
    std::function<void(WatchedGame&)> make;
    const char* reported;
};

// Test names in CTest show the case's name, not its bytes.
void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.name;
}

class DealInvariantsTest : public ::testing::TestWithParam<Fault> {};

TEST_P(DealInvariantsTest, ReportsTheFault) {
    WatchedGame game;
    ASSERT_TRUE(game.invariants.failures().empty()) << game.invariants.failures()[0].what;
    GetParam().make(game);
    game.runPastNextCheck();
    EXPECT_TRUE(game.reported(GetParam().reported))
        << (game.invariants.failures().empty() ? "nothing reported"
                                               : game.invariants.failures()[0].what);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DealInvariantsTest,
    ::testing::Values(
        Fault{"card_in_two_places",
              [](WatchedGame& g) { g.mgr->discardArea->disCards.push_back(g.hand(2)[0]); },
              "and in the discard pile"},
        Fault{"card_lost",
              [](WatchedGame& g) {
                  Card* c = g.hand(2)[0];
                  g.hand(2).erase(g.hand(2).begin());
                  c->removeMe();
              },
              "is nowhere"},
        Fault{"hand_reordered_behind_the_match",
              [](WatchedGame& g) { std::swap(g.hand(2)[0], g.hand(2)[1]); },
              "the scene does not show the match's record: hand 2"},
        Fault{"turn_lit_at_another_seat",
              [](WatchedGame& g) { g.mgr->myTable->setPlayActive(2, true); },
              "the scene does not show the match's record: turn (0, the table shows 2)"},
        Fault{"flag_set_behind_the_match",
              [](WatchedGame& g) { g.mgr->players[0]->setPesca(true); },
              "the scene does not show the match's record: hand 0"},
        Fault{"list_holds_a_destroyed_card", [](WatchedGame& g) { g.hand(2)[0]->removeMe(); },
              "holds a destroyed card"},
        Fault{"discard_out_of_turn",
              [](WatchedGame& g) {
                  Card* c = g.hand(2)[0];
                  g.hand(2).erase(g.hand(2).begin());
                  g.mgr->discardArea->discardCard(c, false);
              },
              "left hand 2 out of its turn"},
        Fault{"invalid_column",
              [](WatchedGame& g) {
                  // The first three cards of a dealt hand are no meld in this deal.
                  std::vector<Card*> cs(g.hand(0).begin(), g.hand(0).begin() + 3);
                  g.hand(0).erase(g.hand(0).begin(), g.hand(0).begin() + 3);
                  g.mgr->myTable->execAppoggio(cs, -1, false);
              },
              "is not a valid meld"},
        Fault{"joker_standing_for_a_card_its_set_holds",
              [](WatchedGame& g) {
                  // 9 of clubs, spades, diamonds and a joker, which stands for the 9 of hearts
                  // until something makes it a diamond.
                  std::vector<Card*> cs;
                  for (int code : {9, 22, 48, 53})
                      cs.push_back(g.mgr->getCardPl(code, 0));
                  ASSERT_GT(Trevolo::chkCombinaziona(cs), 0);
                  for (Card* c : cs)
                      c->setValoreOrdFreez();
                  g.mgr->myTable->execAppoggio(cs, -1, false);
                  g.runPastNextCheck();
                  ASSERT_FALSE(g.reported("stands for no missing card"));
                  cs.back()->setValoreOrd(9, 3);
              },
              "stands for no missing card"},
        Fault{"discard_taken_before_opening",
              [](WatchedGame& g) {
                  Giocatore& seat = *g.mgr->players[0];
                  g.mgr->discardArea->getDiscardCard(0, -4.3f, 1, true, true, seat.getDeckPl());
              },
              "took the discard before opening"},
        Fault{"moved_after_the_end",
              [](WatchedGame& g) {
                  g.endDeal();
                  g.app.runFrames(1);
                  Card* c = g.hand(0)[0];
                  g.hand(0).erase(g.hand(0).begin());
                  g.mgr->discardArea->discardCard(c, false);
              },
              "after the end of the deal"},
        Fault{"statistics_out_of_step",
              [](WatchedGame& g) {
                  FileStore& files = g.app.files();
                  const std::string path = FileStore::join(
                      FileStore::parentFolder(files.persistentDataPath()), "stati2");
                  files.writeLines(path, {"7", "0", "0", "0", "0"});
                  g.endDeal();
              },
              "statistics line 1"},
        Fault{"reported_twice",
              [](WatchedGame& g) {
                  g.endDeal();
                  g.app.runFrames(1);
                  g.endDeal();
              },
              "reported twice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace trevolo
