#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "platform/headless/HeadlessApp.h"
#include "rules/Trevolo.h"
#include "scenes/Scenes.h"

namespace trevolo {

// The game scene, headless, with the match manager at hand.
struct MatchScene {
    // `prefs` are stored before the scene starts, as the menu would have left them.
    explicit MatchScene(int players = 2, int width = 1920,
                        std::initializer_list<std::pair<const char*, int>> prefs = {},
                        int height = 1080)
        : app(HeadlessOptions{1, Screen{width, height}, "", nullptr}) {
        defaultPositions();
        registerScenes(app.engine());
        app.prefs().setInt("numPlayer", players);
        for (const auto& [key, value] : prefs)
            app.prefs().setInt(key, value);
        app.engine().loadScene(kGameScene);
        mgr = app.engine().find("MgrGame")->get<MgrGame>();
        // Computer seats stay idle unless a test plays them.
        mgr->startComputerTurn = [this](Giocatore& seat) { computerTurns.push_back(&seat); };
    }

    ~MatchScene() { defaultPositions(); }
    // Class-wide positions outlive a scene: a 1280-pixel scene must not move later ones.
    static void defaultPositions() {
        DeckCard::xDeckGame = 7.7f;
        DiscardArea::xDiscard = 6.0f;
    }

    // Runs to the first turn of the deal that starts now.
    void runDeal() { app.runSeconds(mgr->numeroPl() == 4 ? 33.7 : 18.1); }
    // The scene shows the match's record, less the cards on their way, which the scene
    // cannot tell from lost ones.
    bool showsRecord() const {
        MatchState kept = mgr->state();
        kept.dropArrivals();
        MatchState shown;
        mgr->readScene(shown);
        return kept == shown;
    }
    int stat(int key) { return MgrDbFile::getStatistiche(app.files(), mgr->numeroPl(), key); }
    int logCount(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : app.log().lines())
            n += line.rfind(prefix, 0) == 0;
        return n;
    }

    HeadlessApp app;
    MgrGame* mgr = nullptr;
    std::vector<Giocatore*> computerTurns;
};

// The human is dealt these codes first; every other code follows in order.
inline std::vector<int> deckDealingHuman(const std::vector<int>& human) {
    std::vector<int> rest;
    for (int code = 1; code <= 108; ++code) {
        if (std::find(human.begin(), human.end(), code) == human.end())
            rest.push_back(code);
    }
    std::vector<int> deck;
    std::size_t next = 0;
    for (std::size_t i = 0; i < human.size(); ++i) {
        deck.push_back(human[i]);
        deck.push_back(rest[next++]);
    }
    deck.insert(deck.end(), rest.begin() + next, rest.end());
    return deck;
}

// A card object of this code that no list holds yet.
inline Card& looseCard(MatchScene& s, int code) {
    Card& c = s.mgr->node().createChild("card").add<Card>();
    c.initCard(10, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
               UtilGame::getDorsoCard(code), 2.0f, 1, false, true, &s.mgr->taps());
    return c;
}

// Lays loose cards of these codes as a new column, as another seat would lay them.
inline void layColumn(MatchScene& s, const std::vector<int>& codes) {
    std::vector<Card*> meld;
    for (int code : codes)
        meld.push_back(&looseCard(s, code));
    EXPECT_GT(Trevolo::chkCombinaziona(meld), 0);
    for (Card* c : meld)
        c->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(meld);
    s.mgr->myTable->execAppoggio(meld, -1, false);
}

}  // namespace trevolo
