#include "scenes/PlayerAids.h"

#include "match/DealResult.h"
#include "match/Hint.h"
#include "match/MgrGame.h"
#include "match/SelectionPoints.h"
#include "menus/GameLayout.h"
#include "menus/RulesScreen.h"
#include "menus/StatsScreen.h"
#include "menus/TextButton.h"
#include "names/LevelNames.h"
#include "names/PrefKeys.h"
#include "platform/Node.h"

namespace trevolo {

namespace {

constexpr int kButtonOrder = 200;
constexpr float kButtonHeight = 1.33f;  // 46 CSS pixels on a 375-pixel-high phone
constexpr float kRoundSize = 1.33f;

Node& label(Node& root, const char* name, Vec3 at, float size, TextAlign align) {
    Node& object = root.createChild(name);
    TextLabel l;
    l.size = size;
    l.align = align;
    object.setLabel(l);
    object.setLocalPosition(at);
    return object;
}

// A round button takes its place in the game's button table once its name is listed there
// (GameLayout.h); until then it stays where it was made.
class PlaceFromButtonTable : public Behaviour {
  public:
    explicit PlaceFromButtonTable(Node& button) : button_(button) {}
    void start() override {
        const auto slot = gameButtonSlot(engine(), button_.name());
        if (!slot)
            return;
        node().setLocalPosition({slot->centre.x, slot->centre.y, 0});
        button_.setScale({slot->side, slot->side});
        if (Node* words = node().findChild("words"); words && words->label())
            words->label()->size = slot->side * 0.4f;
    }

  private:
    Node& button_;
};

// Shown only while the human may act on its turn: a hint at any other time would be a
// guess about a position that is about to change.
void addHintButton(Node& root, MgrGame& mgrGame, HintAdvisor& advisor) {
    Node& button =
        makeTextButton(root, "BtnSuggerimento", "Suggerimento", {4.05f, -0.3f, 0},
                       {3.1f, kButtonHeight}, kButtonOrder, [&advisor] { advisor.showHint(); });
    Node& box = buttonBox(button);
    const Image base = button.sprite()->image;
    std::function<void()> handler = [&advisor] { advisor.showHint(); };
    root.engine().watchFrames(box, [&mgrGame, &button, base, handler] {
        const bool shown = mgrGame.idxCurrPl == 0 && mgrGame.acceptsTaps();
        if (shown == (button.sprite() != nullptr))
            return;
        if (shown) {
            button.setSprite(base, kButtonOrder);
            button.setTapHandler(handler);
            setButtonText(button, "Suggerimento");
        } else {
            button.clearSprite();
            setButtonText(button, "");
        }
    });
    button.clearSprite();
    setButtonText(button, "");
}

}  // namespace

void addGameAids(Node& root, MgrGame& mgrGame, bool buttons) {
    Engine& engine = root.engine();

    DealResult& result = root.createChild("DealResultLine").add<DealResult>();
    mgrGame.onDealEnd = [&mgrGame, &result](int plWinner) {
        result.show(plWinner, mgrGame.numeroPl, mgrGame.players);
    };
    mgrGame.onDealCleared = [&result] { result.clear(); };

    // Beside the hand, left, clear of a west hand's cards.
    Node& points = label(root, "txtPunti", {-7.9f, -2.3f, 0}, 0.36f, TextAlign::Left);
    points.add<SelectionPoints>().mgrGame = &mgrGame;

    // Above the points, left of the discard pile.
    Node& words = label(root, "txtHint", {-7.9f, -1.7f, 0}, 0.36f, TextAlign::Left);
    words.label()->color = 0xFFD84AFF;
    HintAdvisor& advisor = root.createChild("HintAdvisor").add<HintAdvisor>();
    advisor.mgrGame = &mgrGame;
    advisor.txtHint = &words;

    if (!buttons)
        return;
    // Above the pile, left of the stock's count and the button column; the hint beside it.
    Node& rules = makeRoundButton(root, "BtnRegole", "?", {6.4f, -0.3f, 0}, kRoundSize,
                                  kButtonOrder, [&engine] { RulesScreen::open(engine); });
    buttonBox(rules).add<PlaceFromButtonTable>(rules);
    addHintButton(root, mgrGame, advisor);
}

// The computer's level, left of the play button: each tap offers the next one, and it is lit
// while another than Normale plays. Stored only when the player changes it, so a first game
// is the Normale one.
static void addLevelChoice(Node& root) {
    Engine& engine = root.engine();
    const Vec2 play = menuButtonPlace("BtnPlay");
    auto caption = [](int level) {
        return std::string("Livello: ") + levels::kCaption[std::size_t(level)];
    };
    const auto stored = [&engine] {
        return levels::fromPreference(engine.prefs().getInt(prefkeys::kComputerLevel));
    };
    const int level = stored();
    Node& button = makeTextButton(root, "BtnLivello", caption(level), {-6.0f, play.y, 0},
                                  {4.8f, kButtonHeight}, kButtonOrder, {}, 0.3f);
    button.setTapHandler([&engine, &button, caption, stored] {
        const int next = (stored() + 1) % levels::kCount;
        engine.prefs().setInt(prefkeys::kComputerLevel, next);
        setButtonText(button, caption(next));
        setButtonLit(button, next != levels::kNormale);
    });
    setButtonLit(button, level != levels::kNormale);
}

void addMenuAids(Node& root) {
    Engine& engine = root.engine();
    // One row, centred: 3.6 + 3.6 + 6.8 units wide with 0.4 between.
    constexpr float kRowY = -4.55f;
    constexpr float kCap = 0.3f;  // one size for the row
    makeTextButton(
        root, "BtnRegole", "Regole", {-5.6f, kRowY, 0}, {3.6f, kButtonHeight}, kButtonOrder,
        [&engine] { RulesScreen::open(engine); }, kCap);
    makeTextButton(
        root, "BtnStatistiche", "Statistiche", {-1.6f, kRowY, 0}, {3.6f, kButtonHeight},
        kButtonOrder, [&engine] { StatsScreen::open(engine); }, kCap);
    auto caption = [](bool on) {
        return std::string("Distribuzione veloce: ") + (on ? "sì" : "no");
    };
    const bool fast = engine.prefs().getInt(prefkeys::kFastDeal) == 1;
    Node& button = makeTextButton(root, "BtnVeloce", caption(fast), {4.0f, kRowY, 0},
                                  {6.8f, kButtonHeight}, kButtonOrder, {}, kCap);
    button.setTapHandler([&engine, &button, caption] {
        const bool on = engine.prefs().getInt(prefkeys::kFastDeal) != 1;
        engine.prefs().setInt(prefkeys::kFastDeal, on ? 1 : 0);
        setButtonText(button, caption(on));
        setButtonLit(button, on);
    });
    setButtonLit(button, fast);
    addLevelChoice(root);
}

}  // namespace trevolo
