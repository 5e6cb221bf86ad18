#pragma once
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"

namespace trevolo {

// The game scene, headless, with the match manager at hand.
struct MatchScene {
    explicit MatchScene(int players = 2, int width = 1920)
        : app(HeadlessOptions{1, Screen{width, 1080}, "", nullptr}) {
        defaultPositions();
        registerScenes(app.engine());
        app.prefs().setInt("numPlayer", players);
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
    void runDeal() { app.runSeconds(mgr->numeroPl == 4 ? 33.7 : 18.1); }
    // The scene shows the match's record, less the cards on their way, which the scene
    // cannot tell from lost ones.
    bool showsRecord() const {
        MatchState kept = mgr->state();
        kept.toColumns.clear();
        for (SeatState& seat : kept.seats)
            seat.arriving.clear();
        MatchState shown;
        mgr->readScene(shown);
        return kept == shown;
    }
    int stat(int key) { return MgrDbFile::getStatistiche(app.files(), mgr->numeroPl, key); }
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

}  // namespace trevolo
