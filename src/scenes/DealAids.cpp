#include "scenes/DealAids.h"

#include <functional>
#include <memory>
#include <string>

#include "match/MgrGame.h"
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
        } else {
            looking_ = false;
            for (const Moved& m : moved_) {
                if (m.alive && *m.alive)
                    m.object->setLocalPosition(m.at);
            }
            moved_.clear();
            engine().resume();
        }
    }

  private:
    void moveAway(Node* object) {
        if (!object)
            return;
        moved_.push_back({object, object->aliveFlag(), object->localPosition()});
        object->setLocalPosition({kOutOfSight, kOutOfSight, 0});
    }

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
    Node& button =
        makeTextButton(root, "BtnGuarda", "Guarda il tavolo", {6.3f, 1.2f, 0},
                       {4.2f, kButtonHeight}, kLookButtonOrder, [&look] { look.toggle(); });
    showWhile(
        root, button, [&look] { return look.wanted(); },
        [&look] { return std::string(look.looking() ? "Continua" : "Guarda il tavolo"); });
}

}  // namespace trevolo
