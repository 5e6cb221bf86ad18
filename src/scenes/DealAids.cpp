#include "scenes/DealAids.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "cards/DrawOrders.h"
#include "match/MgrGame.h"
#include "menus/GameLayout.h"
#include "menus/TextButton.h"
#include "messages/MgrMessage.h"
#include "scenes/DealKeeper.h"

namespace trevolo {

namespace {

constexpr int kButtonOrder = 200;
// Over the summary's panels (200, 300), their digits (301) and the winner's line (420).
constexpr int kLookButtonOrder = 430;
constexpr float kButtonHeight = 1.33f;
constexpr float kOutOfSight = 1000.0f;
constexpr float kEdgeMargin = 0.1f;
constexpr float kHalfCardHeight = 1.04f;  // a card at the game's scale is 1.52 x 2.08
constexpr float kHalfCardWidth = 0.76f;
// Under the seats' labels (4.85, 0.28 tall), with a little room.
constexpr float kBelowLabels = 4.6f;
// The button beside the summary's panel, and under the table's middle while looking, where
// no hand lies.
constexpr Vec3 kLookBesidePanel{6.3f, 1.2f, 0};
constexpr Vec3 kLookWhileLooking{0, -2.45f, 0};

// A button that is there only while `wanted` says so; its words and taps go with it.
void showWhile(Node& root, Node& button, const std::function<bool()>& wanted,
               const std::function<std::string()>& words) {
    const Image base = button.sprite()->image;
    const int order = button.sprite()->drawOrder;
    auto shownNow = std::make_shared<bool>(true);
    auto update = [&button, base, order, wanted, words, shownNow] {
        const bool shown = wanted();
        if (shown == *shownNow) {
            if (shown)
                setButtonText(button, words());
            return;
        }
        *shownNow = shown;
        if (shown) {
            button.setSprite(base, order);
            setButtonText(button, words());
        } else {
            button.clearSprite();
            setButtonText(button, "");
        }
    };
    root.engine().watchFrames(buttonBox(button), update);
    update();
}

// Holds the summary while the player looks at the table: the clock stands still, as under
// the rules screen, and the panel and the winner's line step out of the way.
class TableLook : public Behaviour {
  public:
    MgrMessage* mgrMessage = nullptr;
    MgrGame* mgrGame = nullptr;

    bool looking() const { return looking_; }
    bool wanted() const { return looking_ || (mgrMessage && mgrMessage->openPanel()); }

    void toggle() {
        if (!looking_) {
            Node* panel = mgrMessage ? mgrMessage->openPanel() : nullptr;
            if (!panel)
                return;
            looking_ = true;
            engine().pause();
            moved_.clear();
            moveAway(panel);
            moveAway(engine().find("DealResult"));
            moveAway(engine().find("txtWinner"));
            // The game's buttons would cover a hand at the right; going on is the one way on.
            for (const std::string& name : gameButtonNames()) {
                Node* object = engine().find(name);
                moveAway(object ? object : engine().find(name + "Box"));
            }
            bringHandsIn();
        } else {
            looking_ = false;
            for (const Moved& m : moved_) {
                if (m.alive && *m.alive)
                    m.object->setLocalPosition(m.at);
            }
            moved_.clear();
            for (const HandPlace& h : hands_) {
                if (h.alive && *h.alive) {
                    h.hand->intDeck(h.x, h.y, h.hand->orientamento);
                    h.hand->addCard(nullptr);
                }
            }
            hands_.clear();
            engine().resume();
        }
    }

  private:
    // The computer's hands, face up now, laid out whole on the screen and below their
    // seats' labels; they go back to their places when the summary goes on.
    void bringHandsIn() {
        hands_.clear();
        if (!mgrGame)
            return;
        const Camera& camera = engine().camera();
        const float top = camera.viewSize - kEdgeMargin;
        const float right = camera.viewSize * camera.aspect - kEdgeMargin;
        for (int seat = 1; seat < 4; ++seat) {
            Giocatore* g = mgrGame->players[seat];
            DeckPl* hand = g ? g->getDeckPl() : nullptr;
            if (!hand || !g->isAutomatic() || hand->getNunCardDeck() == 0)
                continue;
            hands_.push_back({hand, hand->node().aliveFlag(), hand->xPl, hand->yPl});
            float x = hand->xPl;
            float y = hand->yPl;
            if (hand->orientamento == 3) {
                y = std::min(y, std::min(top, kBelowLabels) - kHalfCardHeight);
            } else {
                // Lying sideways, a card is as wide as a standing one is tall.
                x = std::clamp(x, -right + kHalfCardHeight, right - kHalfCardHeight);
                y = std::min(y, std::min(top, kBelowLabels) - kHalfCardWidth);
            }
            hand->intDeck(x, y, hand->orientamento);
            hand->addCard(nullptr);
            // Above the columns and the pile, as the human's own hand lies.
            const std::vector<Card*>& cards = hand->getAllCards();
            for (std::size_t i = 0; i < cards.size(); ++i)
                cards[i]->setSortingOrder(drawOrder::humanHand(int(i)));
        }
    }

    void moveAway(Node* object) {
        if (!object)
            return;
        moved_.push_back({object, object->aliveFlag(), object->localPosition()});
        object->setLocalPosition({kOutOfSight, kOutOfSight, 0});
    }

    struct HandPlace {
        DeckPl* hand;
        std::shared_ptr<bool> alive;
        float x, y;
    };
    std::vector<HandPlace> hands_;
    struct Moved {
        Node* object;
        std::shared_ptr<bool> alive;
        Vec3 at;
    };
    bool looking_ = false;
    std::vector<Moved> moved_;
};

}  // namespace

void addDealAids(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, DealKeeper* keeper) {
    Node& undo = makeTextButton(root, "BtnAnnulla", "Annulla", {1.25f, -0.3f, 0},
                                {2.6f, kButtonHeight}, kButtonOrder, [&mgrGame, keeper] {
                                    if (!mgrGame.canUndo())
                                        return;
                                    mgrGame.undoLast();
                                    if (keeper)
                                        keeper->save();
                                });
    showWhile(
        root, undo, [&mgrGame] { return mgrGame.canUndo(); },
        [] { return std::string("Annulla"); });

    TableLook& look = root.createChild("TableLook").add<TableLook>();
    look.mgrMessage = &mgrMessage;
    look.mgrGame = &mgrGame;
    Node& button = makeTextButton(root, "BtnGuarda", "Guarda il tavolo", kLookBesidePanel,
                                  {4.2f, kButtonHeight}, kLookButtonOrder, {});
    button.setTapHandler([&look, &button] {
        look.toggle();
        buttonBox(button).setLocalPosition(look.looking() ? kLookWhileLooking : kLookBesidePanel);
    });
    showWhile(
        root, button, [&look] { return look.wanted(); },
        [&look] { return std::string(look.looking() ? "Continua" : "Guarda il tavolo"); });
}

}  // namespace trevolo
