#include "scenes/DealAids.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cards/DrawOrders.h"
#include "match/MgrGame.h"
#include "menus/GameLayout.h"
#include "menus/TextButton.h"
#include "messages/MgrMessage.h"
#include "resources/NarrowLayout.h"
#include "resources/Resources.h"
#include "resources/TableView.h"
#include "resources/Texts.h"
#include "scenes/DealKeeper.h"
#include "table/SeatTags.h"

namespace trevolo {

namespace {

constexpr int kButtonOrder = 200;
// Over the summary's panels (200, 300), their digits (301) and the winner's line (420).
constexpr int kLookButtonOrder = 430;
constexpr float kButtonHeight = 1.33f;
constexpr float kOutOfSight = 1000.0f;
constexpr float kEdgeMargin = 0.1f;
// A seat's label beside its hand: its name (0.28 units tall) and, under it, its count;
// a row's label stands level with the row's middle.
constexpr float kLabelHalfWidth = 0.8f;
constexpr float kLabelAbove = 0.18f;
constexpr float kLabelBelow = 0.56f;
constexpr float kLabelRise = 0.19f;
constexpr float kLabelGap = 0.08f;
// The veil image's nominal side, and its order just under the labels' (195).
constexpr float kVeilSize = 0.16f;
constexpr int kGroundOrder = 194;
// In the strip between the lowest column and the human's hand, where no card lies, right of
// the west's label and wholly left of the summary's panel (8.1 units wide, centred), whose
// row captions it would otherwise cover.
constexpr Vec3 kLookAt{-6.3f, -2.99f, 0};
constexpr float kLookWidth = 4.2f;

// A narrow screen's human row lies lower, the strip above it with it; the button keeps
// its right edge and is narrowed to stay within the screen's left edge.
struct LookPlace {
    Vec3 at;
    float width;
};
LookPlace lookPlace(const Engine& engine) {
    const std::optional<NarrowLayout> narrow = narrowLayout(engine.camera());
    if (!narrow)
        return {kLookAt, kLookWidth};
    const float right = kLookAt.x + kLookWidth / 2;
    const float left = std::max(kLookAt.x - kLookWidth / 2, -narrow->half.x + 0.1f);
    return {{(left + right) / 2, kLookAt.y + narrow->shiftDown, 0}, right - left};
}

// A button that is there only while `wanted` says so; its words and taps go with it.
void showWhile(Node& root, Node& button, const std::function<bool()>& wanted,
               const std::function<std::string()>& words) {
    const Image base = button.sprite()->image;
    const int order = button.sprite()->drawOrder;
    // What is on show now: the words, or none while the button is away.
    auto showing = std::make_shared<std::optional<std::string>>(std::string());
    auto update = [&button, base, order, wanted, words, showing] {
        std::optional<std::string> now;
        if (wanted())
            now = words();
        if (now == *showing)
            return;
        if (now && !*showing)
            button.setSprite(base, order);
        else if (!now)
            button.clearSprite();
        setButtonText(button, now.value_or(""));
        *showing = std::move(now);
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
            for (const Ground& g : grounds_) {
                if (g.alive && *g.alive)
                    g.node->destroy();
            }
            grounds_.clear();
            engine().resume();
        }
    }

  private:
    // The computer's hands, face up now, laid out whole on the screen and drawn over the
    // columns, each seat's label moved beside its hand where no card lies; all go back
    // when the summary goes on.
    void bringHandsIn() {
        hands_.clear();
        if (!mgrGame)
            return;
        const Camera& camera = engine().camera();
        const Box view{
            -camera.viewSize * camera.aspect + kEdgeMargin, -camera.viewSize + kEdgeMargin,
            camera.viewSize * camera.aspect - kEdgeMargin, camera.viewSize - kEdgeMargin};
        std::vector<int> shown;
        for (int seat = 1; seat < 4; ++seat) {
            Giocatore* g = mgrGame->players[seat];
            DeckPl* hand = g ? g->getDeckPl() : nullptr;
            if (!hand || !g->isAutomatic() || hand->getNunCardDeck() == 0)
                continue;
            shown.push_back(seat);
            hands_.push_back({hand, hand->node().aliveFlag(), hand->xPl, hand->yPl});
            float x = hand->xPl;
            float y = hand->yPl;
            if (isRow(*hand)) {
                y = std::min(y, view.top - kCardHalfHeight);
            } else {
                // Lying sideways, a card is as wide as a standing one is tall.
                x = std::clamp(x, view.left + kCardHalfHeight, view.right - kCardHalfHeight);
                y = std::min(y, view.top - kCardHalfWidth);
            }
            hand->intDeck(x, y, hand->orientamento);
            hand->addCard(nullptr);
            // Above the columns and the pile, as the human's own hand lies.
            const std::vector<Card*>& cards = hand->getAllCards();
            for (std::size_t i = 0; i < cards.size(); ++i)
                cards[i]->setSortingOrder(drawOrder::humanHand(int(i)));
        }
        // The hands must stay clear of the labels; the columns and the pile had better.
        std::vector<Box> hands;
        for (const Giocatore* g : mgrGame->players) {
            const DeckPl* hand = g ? g->getDeckPl() : nullptr;
            if (!hand)
                continue;
            for (const Card* c : hand->myDeck)
                hands.push_back(cardBox(*hand, c->node().localPosition()));
        }
        std::vector<Box> cards = hands;
        for (const auto& [k, column] : mgrGame->myTable->colAppo) {
            for (const Card* c : column)
                cards.push_back(uprightBox(c->node().worldPosition()));
        }
        for (const Card* c : mgrGame->discardArea->disCards)
            cards.push_back(uprightBox(c->node().worldPosition()));
        if (mgrGame->deckGame)
            cards.push_back(uprightBox(mgrGame->deckGame->node().worldPosition()));
        const Node* tagsObject = engine().find("SeatTags");
        const SeatTags* tags = tagsObject ? tagsObject->get<SeatTags>() : nullptr;
        // "Tocca a te" has nothing to say once the deal is over, and going on is asked there.
        if (tags)
            moveAway(tags->labelOf(0));
        for (int seat = 1; seat < 4 && tags; ++seat) {
            Node* label = tags->labelOf(seat);
            const DeckPl* hand =
                mgrGame->players[seat] ? mgrGame->players[seat]->getDeckPl() : nullptr;
            if (!label || !hand)
                continue;
            std::vector<Vec3> places;
            if (std::find(shown.begin(), shown.end(), seat) != shown.end()) {
                places = placesBeside(*hand);
            } else {
                // The seat that went out keeps its label where it is, or at the top of its
                // side when a hand moved over it.
                const float x = isRow(*hand) ? 0.0f
                                             : std::clamp(hand->xPl, view.left + kLabelHalfWidth,
                                                          view.right - kLabelHalfWidth);
                places = {centreOf(*label, label->localPosition()), {x, view.top - kLabelAbove, 0}};
            }
            const std::optional<Vec3> clear = firstFree(places, cards, view);
            const Vec3 at =
                clear ? *clear : firstFree(places, hands, view).value_or(places.front());
            moveTo(label, anchorOf(*label, at));
            // Over a card, white words need a ground of their own.
            if (!clear)
                backWords(*label);
        }
    }

    struct Box {
        float left, bottom, right, top;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
        bool inside(const Box& o) const {
            return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
        }
    };
    static bool isRow(const DeckPl& hand) {
        return hand.orientamento == 1 || hand.orientamento == 3;
    }
    static Box cardBox(const DeckPl& hand, Vec3 at) {
        const float w = isRow(hand) ? kCardHalfWidth : kCardHalfHeight;
        const float h = isRow(hand) ? kCardHalfHeight : kCardHalfWidth;
        return {at.x - w, at.y - h, at.x + w, at.y + h};
    }
    // A label's name stands at its place, its count (if any) under it.
    static Box labelBox(Vec3 at) {
        return {at.x - kLabelHalfWidth, at.y - kLabelBelow, at.x + kLabelHalfWidth,
                at.y + kLabelAbove};
    }
    // Beside the hand: after it, before it, then across it.
    static std::vector<Vec3> placesBeside(const DeckPl& hand) {
        const Vec3 first = hand.myDeck.front()->node().localPosition();
        const Vec3 last = hand.myDeck.back()->node().localPosition();
        if (isRow(hand)) {
            const float dx = kCardHalfWidth + kLabelHalfWidth + kLabelGap;
            return {{last.x + dx, last.y + kLabelRise, 0},
                    {first.x - dx, first.y + kLabelRise, 0},
                    {first.x, first.y - kCardHalfHeight - kLabelAbove - kLabelGap, 0}};
        }
        const float dy = kCardHalfWidth + kLabelGap;
        const float towardMiddle = first.x < 0 ? 1.0f : -1.0f;
        return {
            {last.x, last.y - dy - kLabelAbove, 0},
            {first.x, first.y + dy + kLabelBelow, 0},
            {first.x + towardMiddle * (kCardHalfHeight + kLabelHalfWidth + kLabelGap), first.y, 0}};
    }
    // The first of the places where the label lies on screen and none of `taken` covers it.
    static std::optional<Vec3> firstFree(const std::vector<Vec3>& places,
                                         const std::vector<Box>& taken, const Box& view) {
        for (const Vec3& at : places) {
            const Box b = labelBox(at);
            if (b.inside(view) && std::none_of(taken.begin(), taken.end(),
                                               [&b](const Box& t) { return t.overlaps(b); }))
                return at;
        }
        return std::nullopt;
    }
    static Box uprightBox(Vec3 at) {
        return {at.x - kCardHalfWidth, at.y - kCardHalfHeight, at.x + kCardHalfWidth,
                at.y + kCardHalfHeight};
    }
    // Places above are the middle of a label's words; a label written from its left edge
    // stands half their width to the left.
    static float leftShift(const Node& label) {
        const TextLabel* text = label.label();
        return text && text->align == TextAlign::Left ? kLabelHalfWidth : 0.0f;
    }
    static Vec3 centreOf(const Node& label, Vec3 anchor) {
        return {anchor.x + leftShift(label), anchor.y, anchor.z};
    }
    static Vec3 anchorOf(const Node& label, Vec3 centre) {
        return {centre.x - leftShift(label), centre.y, centre.z};
    }
    // A dark ground under a label's name and count, gone when the look ends.
    void backWords(Node& label) {
        Node& ground = label.createChild("lookGround");
        ground.setSprite(Resources::loadSheet("Png/velo").at(0), kGroundOrder);
        ground.setScale({2 * kLabelHalfWidth / kVeilSize, (kLabelAbove + kLabelBelow) / kVeilSize});
        ground.setLocalPosition({leftShift(label), (kLabelAbove - kLabelBelow) / 2, 0});
        grounds_.push_back({&ground, ground.aliveFlag()});
    }

    void moveTo(Node* object, Vec3 at) {
        moved_.push_back({object, object->aliveFlag(), object->localPosition()});
        object->setLocalPosition(at);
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
    struct Ground {
        Node* node;
        std::shared_ptr<bool> alive;
    };
    std::vector<Ground> grounds_;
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
    const Preferences& prefs = root.engine().prefs();
    Node& undo = makeTextButton(root, "BtnAnnulla", say(prefs, texts::kUndo), {1.25f, -0.3f, 0},
                                {2.6f, kButtonHeight}, kButtonOrder, [&mgrGame, keeper] {
                                    if (!mgrGame.canUndo())
                                        return;
                                    mgrGame.undoLast();
                                    if (keeper)
                                        keeper->save();
                                });
    showWhile(
        root, undo, [&mgrGame] { return mgrGame.canUndo(); },
        [&prefs] { return say(prefs, texts::kUndo); });

    TableLook& look = root.createChild("TableLook").add<TableLook>();
    look.mgrMessage = &mgrMessage;
    look.mgrGame = &mgrGame;
    const LookPlace place = lookPlace(root.engine());
    Node& button =
        makeTextButton(root, "BtnGuarda", say(prefs, texts::kLookAtTable), place.at,
                       {place.width, kButtonHeight}, kLookButtonOrder, [&look] { look.toggle(); });
    showWhile(
        root, button, [&look] { return look.wanted(); },
        [&look, &prefs] {
            return say(prefs, look.looking() ? texts::kGoOn : texts::kLookAtTable);
        });
}

}  // namespace trevolo
