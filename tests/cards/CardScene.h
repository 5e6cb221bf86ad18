#pragma once
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "cards/DrawOrders.h"
#include "cards/MatchActions.h"
#include "cards/UtilGame.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {

// Records what taps ask of the match manager.
struct RecordingActions : MatchActions {
    void getNextCard() override { calls.push_back("draw"); }
    void startClickDiscardCard() override { calls.push_back("discard"); }
    void startClickAppoggio(int idxCol) override {
        calls.push_back("column " + std::to_string(idxCol));
    }
    std::vector<std::string> calls;
};

inline HeadlessOptions screenOf(int width, int height = 720) {
    HeadlessOptions o;
    o.screen = {width, height};
    return o;
}

// An empty started scene with helpers to make cards and hands in it.
class CardScene {
  public:
    explicit CardScene(const HeadlessOptions& options = {}) : app(options) {
        app.engine().registerScene("T", [](Engine&, Node&) {});
        app.engine().loadScene("T");
        app.prefs().setInt("soundOn", 1);
    }

    Engine& engine() { return app.engine(); }

    // A card as the match manager makes it: draw order 10, scale 2.
    Card& card(int code, int orient = 1, bool selectable = true, bool faceUp = true,
               MatchActions* mgr = nullptr) {
        Card& c = engine().createObject("card").add<Card>();
        c.initCard(10, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                   UtilGame::getDorsoCard(code), 2.0f, orient, selectable, faceUp, mgr);
        return c;
    }

    DeckPl& hand(float x, float y, int orient) {
        DeckPl& d = engine().createObject("hand").add<DeckPl>();
        d.intDeck(x, y, orient);
        return d;
    }

    // The objects of the scene with the given name (any, when empty) that are still alive.
    int countObjects(const std::string& name = "") {
        int n = 0;
        for (const auto& child : engine().sceneRoot()->children()) {
            if ((name.empty() || child->name() == name) && !child->destroyed())
                ++n;
        }
        return n;
    }

    HeadlessApp app;
};

inline int codeOf(const Card& c) {
    return UtilGame::getCodeCard(c.valore, c.seme, c.dorso);
}

inline std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    for (const Card* c : cards)
        codes.push_back(codeOf(*c));
    return codes;
}

}  // namespace trevolo
