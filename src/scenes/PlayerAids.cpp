#include "scenes/PlayerAids.h"

#include "match/DealResult.h"
#include "match/Hint.h"
#include "match/MgrGame.h"
#include "match/SelectionPoints.h"
#include "menus/GameLayout.h"
#include "menus/RulesScreen.h"
#include "menus/ScreenFit.h"
#include "menus/StatsScreen.h"
#include "menus/TextButton.h"
#include "names/PrefKeys.h"
#include "names/SceneNames.h"
#include "platform/Node.h"
#include "resources/LevelNames.h"
#include "resources/NarrowLayout.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr int kButtonOrder = 200;
constexpr float kButtonHeight = 1.33f;  // 46 CSS pixels on a 375-pixel-high phone
constexpr float kRoundSize = 1.33f;
constexpr float kHintX = 4.05f;
constexpr float kHintWidth = 3.1f;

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
void addHintButton(Node& root, MgrGame& mgrGame, HintAdvisor& advisor, Vec2 at) {
    Node& button = makeTextButton(
        root, "BtnSuggerimento", say(root.engine().prefs(), texts::kHintButton), {at.x, at.y, 0},
        {kHintWidth, kButtonHeight}, kButtonOrder, [&advisor] { advisor.showHint(); });
    Node& box = buttonBox(button);
    const Image base = button.sprite()->image;
    std::function<void()> handler = [&advisor] { advisor.showHint(); };
    // The language may change under the rules screen: the words follow on the next frame.
    root.engine().watchFrames(
        box, [&mgrGame, &button, base, handler, wordsIn = Language::Italian]() mutable {
            const bool shown = mgrGame.idxCurrPl() == 0 && mgrGame.acceptsTaps();
            const Language language = gameLanguage(mgrGame.engine().prefs());
            if (shown == (button.sprite() != nullptr) && (!shown || language == wordsIn))
                return;
            if (shown) {
                button.setSprite(base, kButtonOrder);
                button.setTapHandler(handler);
                setButtonText(button, texts::kHintButton.in(language));
                wordsIn = language;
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
        result.show(plWinner, mgrGame.numeroPl(), mgrGame.players);
    };
    mgrGame.onDealCleared = [&result] { result.clear(); };

    // Above the hand (a raised card's top at -2.76), right of a west seat's label, left of
    // "Tocca a te".
    // On a narrow screen the west hand reaches down beside them: they start right of it,
    // and the hint button stands with the pile and the stock.
    const std::optional<NarrowLayout> narrow = narrowLayout(engine.camera());
    // The 1280-pixel layout's west label ("Ovest 13") reaches further right.
    const float pointsX = narrow                 ? -narrow->innerEdge + 0.12f
                          : isLayout1280(engine) ? -5.75f
                                                 : -6.3f;
    const float wordsX = narrow ? pointsX : -7.9f;
    const float hintX = kHintX + (narrow ? narrow->shiftRight : 0.0f);
    const float down = narrow ? narrow->shiftDown : 0.0f;
    Node& points = label(root, "txtPunti", {pointsX, -2.35f + down, 0}, 0.36f, TextAlign::Left);
    points.add<SelectionPoints>().mgrGame = &mgrGame;

    // Above the banner's line, clear of a west hand's cards and left of the hint button.
    Node& words = label(root, "txtHint", {wordsX, -1.2f + down, 0}, 0.36f, TextAlign::Left);
    words.label()->color = 0xFFD84AFF;
    HintAdvisor& advisor = root.createChild("HintAdvisor").add<HintAdvisor>();
    advisor.mgrGame = &mgrGame;
    advisor.txtHint = &words;
    advisor.wordsWidth = narrow ? hintX - kHintWidth / 2 - 0.12f - wordsX : 10.2f;

    if (!buttons)
        return;
    // Above the pile, left of the stock's count and the button column; the hint beside it.
    Node& rules = makeRoundButton(root, "BtnRegole", "?", {6.4f, -0.3f, 0}, kRoundSize,
                                  kButtonOrder, [&engine] { RulesScreen::open(engine); });
    buttonBox(rules).add<PlaceFromButtonTable>(rules);
    addHintButton(root, mgrGame, advisor, {hintX, -0.3f + down});
}

namespace {

// A choice of the menu, kept in a preference written only when the player changes it, so
// that a first game is the specified one; lit while on.
struct MenuChoice {
    const char* name;
    const char* prefKey;
    // The words for the choice on or off, in the game's language.
    std::string (*caption)(bool on, Language language);
    // Taken again by the whole menu (the language), rather than by the button alone.
    bool rebuildsMenu = false;
};

std::string yesNo(const Words& what, bool on, Language language) {
    return std::string(what.in(language)) + (on ? texts::kYes : texts::kNo).in(language);
}

const MenuChoice kMenuChoices[] = {
    {"BtnVeloce", prefkeys::kFastDeal,
     [](bool on, Language l) { return yesNo(texts::kFastDeal, on, l); }},
    {"BtnArrivo", prefkeys::kSortOnArrival,
     [](bool on, Language l) { return yesNo(texts::kSortOnArrival, on, l); }},
    {"BtnPartita", prefkeys::kPointsMatch,
     [](bool on, Language l) { return yesNo(texts::kPointsMatch, on, l); }},
    {"BtnLingua", prefkeys::kRulesLanguage,
     [](bool, Language l) { return std::string(texts::kLanguage.in(l)); }, true},
};

void addMenuChoice(Node& root, const MenuChoice& choice, float cap) {
    Engine& engine = root.engine();
    const Vec2 at = menuButtonPlace(choice.name);
    const bool on = engine.prefs().getInt(choice.prefKey) == 1;
    const Language language = gameLanguage(engine.prefs());
    Node& button = makeTextButton(root, choice.name, choice.caption(on, language), {at.x, at.y, 0},
                                  kMenuChoiceSize, kButtonOrder, {}, cap);
    button.setTapHandler([&engine, &button, &choice] {
        const bool now = engine.prefs().getInt(choice.prefKey) != 1;
        engine.prefs().setInt(choice.prefKey, now ? 1 : 0);
        if (choice.rebuildsMenu) {
            engine.loadScene(kMenuScene);
            return;
        }
        setButtonText(button, choice.caption(now, gameLanguage(engine.prefs())));
        setButtonLit(button, now);
    });
    // The language is a choice between two, neither of them "on".
    setButtonLit(button, on && !choice.rebuildsMenu);
}

// The computer's level: each tap steps to the next level of the list, round to the first;
// lit while any but the first plays. Written only when the player changes it, so that a
// first game is the first level's.
void addLevelChoice(Node& root, float cap) {
    Engine& engine = root.engine();
    const Vec2 at = menuButtonPlace("BtnLivello");
    const auto caption = [&engine](int level) {
        const Language language = gameLanguage(engine.prefs());
        return std::string(texts::kLevel.in(language)) +
               kLevelNames[std::size_t(level)].caption.in(language);
    };
    const int level = levelOrFirst(engine.prefs().getInt(prefkeys::kComputerLevel));
    Node& button = makeTextButton(root, "BtnLivello", caption(level), {at.x, at.y, 0},
                                  kMenuChoiceSize, kButtonOrder, {}, cap);
    button.setTapHandler([&engine, &button, caption] {
        const int now =
            (levelOrFirst(engine.prefs().getInt(prefkeys::kComputerLevel)) + 1) % kLevelCount;
        engine.prefs().setInt(prefkeys::kComputerLevel, now);
        setButtonText(button, caption(now));
        setButtonLit(button, now != 0);
    });
    setButtonLit(button, level != 0);
}

}  // namespace

void addMenuAids(Node& root) {
    Engine& engine = root.engine();
    const Language language = gameLanguage(engine.prefs());
    const Vec2 rules = menuButtonPlace("BtnRegole");
    const Vec2 stats = menuButtonPlace("BtnStatistiche");
    makeTextButton(
        root, "BtnRegole", texts::kRules.in(language), {rules.x, rules.y, 0}, kMenuScreenSize,
        kButtonOrder, [&engine] { RulesScreen::open(engine); }, kMenuChoiceCap);
    makeTextButton(
        root, "BtnStatistiche", texts::kStatistics.in(language), {stats.x, stats.y, 0},
        kMenuScreenSize, kButtonOrder, [&engine] { StatsScreen::open(engine); }, kMenuChoiceCap);
    // One size for every choice's words, the largest at which the longest fits its pill.
    const float room = kMenuChoiceSize.x - 0.35f * kMenuChoiceSize.y;
    float cap = kMenuChoiceCap;
    for (const MenuChoice& choice : kMenuChoices) {
        for (bool on : {false, true})
            cap = fittingCap(choice.caption(on, language), room, cap);
    }
    for (const auto& level : kLevelNames)
        cap = fittingCap(std::string(texts::kLevel.in(language)) + level.caption.in(language), room,
                         cap);
    addLevelChoice(root, cap);
    for (const MenuChoice& choice : kMenuChoices)
        addMenuChoice(root, choice, cap);
}

}  // namespace trevolo
