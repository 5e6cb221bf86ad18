#pragma once
// A headless game scene brought to a quiet state (the human's first turn), on which a test
// lays out hands, table, stock and discard pile card by card and then hands the turn to a
// computer seat.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "match/MgrGame.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "scenes/Scenes.h"
#include "table/MyTable.h"

namespace trevolo::test {

// Suit codes: 0 clubs, 1 spades, 2 hearts, 3 diamonds.
enum Suit { kClubs = 0, kSpades = 1, kHearts = 2, kDiamonds = 3 };

inline int code(int rank, int suit, int back = 0) {
    return suit * 13 + rank + (back ? 54 : 0);
}
inline constexpr int kJoker = 53;

inline Sequence inNextFrame(std::function<void()> action) {
    co_await nextFrame();
    action();
}

class TurnTable {
  public:
    static constexpr int kSeat = 2;  // the north seat of a two-player game

    TurnTable() {
        app.prefs().setInt("numPlayer", 2);
        registerScenes(app.engine());
        app.engine().loadScene(kGameScene);
        // The human leads the first deal and then waits for taps.
        app.runSeconds(19);
        mgr = app.engine().find("MgrGame")->get<MgrGame>();
        seat = mgr->players[kSeat];
    }

    Card* newCard(int c) {
        // A card object that no list holds yet.
        return mgr->getCardPl(c, 0);
    }

    void setHand(std::initializer_list<int> codes) {
        seat->getDeckPl()->resetDeck();
        for (int c : codes) {
            Card* card = mgr->getCardPl(c, 1);
            seat->getDeckPl()->addCard(card);
        }
    }

    // Lays a meld as a new column, judged and frozen as the table routine does.
    void addColumn(std::initializer_list<int> codes) {
        std::vector<Card*> meld;
        for (int c : codes)
            meld.push_back(newCard(c));
        std::sort(meld.begin(), meld.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
        if (Trevolo::chkCombinaziona(meld) == 0)
            throw std::logic_error("not a meld");
        for (Card* c : meld)
            c->setValoreOrdFreez();
        std::sort(meld.begin(), meld.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByAppoggio(a, b) < 0; });
        mgr->myTable->execAppoggio(meld, -1, false);
    }

    void setStock(std::vector<int> codes) { mgr->deckGame->cardDeck = std::move(codes); }

    void setDiscard(int c) {
        mgr->discardArea->reset();
        mgr->discardArea->discardCard(newCard(c), false);
    }

    // Hands the turn to the computer seat, as the turn cycle does, from within a frame
    // so that the turn's waits count from that frame's time.
    void startTurn(bool opened) {
        app.runSeconds(1);  // let every card settle
        seat->setAperturaOk(opened);
        app.engine().start(mgr->node(), inNextFrame([this] {
                               mgr->setCurrentSeat(kSeat);
                               // The position was set up by hand, not by the match.
                               mgr->adoptScene();
                               mgr->startNexPl(true);
                               t0 = app.engine().time();
                           }));
        app.runFrames(1);
    }

    // Runs up to t0 + seconds of the turn.
    void runTo(double seconds) {
        const double now = app.engine().time() - t0;
        app.runSeconds(seconds - now);
    }

    std::vector<int> codesOf(const std::vector<Card*>& cards) const {
        std::vector<int> out;
        for (const Card* c : cards) {
            const int base =
                c->valore == Card::VAL_JOLLY ? (c->seme == 5 ? 53 : 54) : c->seme * 13 + c->valore;
            out.push_back(base + (c->dorso ? 54 : 0));
        }
        return out;
    }
    std::vector<int> hand() const { return codesOf(seat->getDeckPl()->getAllCards()); }
    std::vector<int> column(int k) const { return codesOf(mgr->myTable->getColApp(k)); }
    std::vector<int> pile() const { return codesOf(mgr->discardArea->disCards); }
    std::size_t stockSize() const { return mgr->deckGame->cardDeck.size(); }
    bool logged(const std::string& text) {
        const auto& lines = app.log().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(text, 0) == 0; });
    }

    HeadlessApp app;
    MgrGame* mgr = nullptr;
    Giocatore* seat = nullptr;
    double t0 = 0;
};

inline std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace trevolo::test
