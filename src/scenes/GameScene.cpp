#include <algorithm>
#include <array>
#include <optional>

#include "ads/MgrAd.h"
#include "computer/Levels.h"
#include "match/MgrGame.h"
#include "menus/BtnHome.h"
#include "menus/BtnOrdina.h"
#include "menus/BtnSound.h"
#include "menus/ButtonLook.h"
#include "menus/ConfirmLeave.h"
#include "menus/GameLayout.h"
#include "menus/InitScenaGame.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "platform/Node.h"
#include "resources/GameCatalog.h"
#include "resources/NarrowLayout.h"
#include "resources/Resources.h"
#include "resources/TableView.h"
#include "rules/MatchScore.h"
#include "scenes/DealAids.h"
#include "scenes/DealKeeper.h"
#include "scenes/PlayerAids.h"
#include "scenes/PointsMatch.h"
#include "scenes/Scenes.h"
#include "table/MyTable.h"
#include "table/SeatTags.h"

namespace trevolo {

namespace {

constexpr int kTableOrder = 0;
constexpr float kStockScale = 2.0f;
// The banner's line: below the hint button (its foot at -0.97), above the columns' fence,
// and no wider than the room left of the discard pile (its edge at 5.24, 4.74 on
// 1280-pixel screens).
constexpr float kBannerY = -1.75f;
constexpr float kBannerWidth = 9.8f;

Node& createLabel(Node& root, const std::string& name, Vec3 position, float size) {
    Node& object = root.createChild(name);
    TextLabel label;
    label.size = size;
    object.setLabel(label);
    object.setLocalPosition(position);
    return object;
}

// The stock shows one card back; taps on it reach the stock through its image.
void dressStock(Node& stock) {
    Node& image = stock.createChild("stockImage");
    image.setSprite(Resources::loadSheet("Png/stock").at(0), 0);
    image.setScale({kStockScale, kStockScale});
}

// Each button takes its place from the button table when it starts (GameLayout.h).
Node& createButton(Node& root, const std::string& name, const char* sheet) {
    Node& button = root.createChild(name);
    button.setSprite(Resources::loadSheet(sheet).at(0), kButtonDrawOrder);
    return button;
}

void addGameButtons(Node& root, MgrGame& mgrGame) {
    createButton(root, "BtnHome", "Png/home").add<BtnHome>().clickHome = [&mgrGame] {
        mgrGame.clickHome();
    };
    createButton(root, "BtnOrdina", "Png/ordinamento").add<BtnOrdina>().clickOrdinaCarte =
        [&mgrGame] { mgrGame.clickOrdinaCarte(); };
    createButton(root, "BtnSound", "Png/suono").add<BtnSound>();
}

// The columns stop left of the buttons, above the human's hand (a raised card included)
// and, where they pass over the pile and the stock, above those.
void fenceColumns(MyTable& table, const Engine& engine, float pileX, float stockX, float down) {
    constexpr float kMargin = 0.12f;
    const float kHandTop = -4.3f + down + kCardHalfHeight + 0.5f;
    const float kPileY = -2.1f + down;
    // Ten columns at their full step stay clear of the buttons in a window already.
    table.xColumnRight = gameButtonsLeftEdge(engine) - 0.02f;
    // Between the side hands, the columns go no further right than the buttons do.
    if (const auto narrow = narrowLayout(engine.camera()))
        table.xColumnRight = std::min(table.xColumnRight, narrow->innerEdge - kMargin);
    // A seven-card column at its full distance ends just above a raised card.
    table.yColumnBottom = kHandTop + 0.04f;
    table.xPileLeft = std::min(pileX, stockX) - kCardHalfWidth - kMargin;
    table.xPileRight = std::max(pileX, stockX) + kCardHalfWidth + kMargin;
    table.yPileTop = kPileY + kCardHalfHeight + kMargin;
}

// Wherever the view reaches past the table (a narrower screen, a wider phone, or a window
// reshaped),
// the felt drawn again over the table's own, large enough to cover the whole view (the
// table's objects are its children and keep their scale); a tap on it is a tap on the
// table. The turn band follows the view's edge as the window changes.
void coverScreenWithFelt(Node& root, Node& tableObject, MyTable& table) {
    Engine& engine = root.engine();
    auto fit = [&root, &tableObject, &table, &engine, seen = Vec2{}]() mutable {
        const Vec2 half = engine.camera().halfView();
        if (half.x == seen.x && half.y == seen.y)
            return;
        seen = half;
        const float cover = tableCoverScale(engine.camera());
        Node* felt = root.findChild("FeltCover");
        if (!felt && cover > 1.0f) {
            felt = &root.createChild("FeltCover");
            felt->setSprite(tableObject.sprite()->image, kTableOrder);
            felt->setTapHandler([&tableObject] { tableObject.tap(); });
        }
        if (felt)
            felt->setScale({cover, cover});
        table.fitBandToView();
    };
    fit();
    engine.watchFrames(tableObject, fit);
}

}  // namespace

void buildGameScene(Engine& engine, Node& root, const SceneOptions& options) {
    // The scene's own camera: the whole table in view, then fitted to the screen (made
    // narrower later, every hand whole). On a narrower screen the game takes its own places,
    // fitted to the view, and the view keeps them whole as the window changes.
    engine.camera().frame(kTableHalfExtents, kNarrowHalfExtents);
    const std::optional<NarrowLayout> narrow = narrowLayout(engine.camera());
    if (narrow)
        engine.camera().frame(narrow->half, narrow->half);
    else
        engine.camera().frame(kTableHalfExtents, kGameHalfExtents);
    root.createChild("InitScenaGame").add<InitScenaGame>();

    Node& tableObject = root.createChild("MyTable");
    const Image felt = Resources::loadTexture("Png/table");
    tableObject.setSprite(felt, kTableOrder);
    MyTable& table = tableObject.add<MyTable>();
    table.table = felt;
    table.myObj = &tableObject;
    table.soundInitTurn = SoundClip{clips::kTurn};
    coverScreenWithFelt(root, tableObject, table);

    // Just above the stock, clear of the south hand; the stock sits at x 7.1 on 1280-pixel
    // screens and at 7.7 on any other.
    const float pileX = narrow ? narrow->pile.x : engine.screen().width == 1280 ? 5.5f : 6.0f;
    const float stockX = narrow ? narrow->stock.x : engine.screen().width == 1280 ? 7.1f : 7.7f;
    const float down = narrow ? narrow->shiftDown : 0.0f;
    fenceColumns(table, engine, pileX, stockX, down);
    Node& txtCount = createLabel(root, "txtCount", {stockX, kCountLabelY + down, 0}, 0.4f);
    // Under the hint button's row and left of the pile, so that no button lies under it.
    Node& txtMessage = createLabel(root, "txtMessage", {0, kBannerY + down, 0}, 0.5f);
    Node& txtNumberCard = createLabel(root, "txtNumberCard", {0, -1.6f + down, 0}, 0.4f);

    Node& messageObject = root.createChild("MgrMessage");
    MgrMessage& mgrMessage = messageObject.add<MgrMessage>();
    mgrMessage.txtMessage = &txtMessage;
    // No wider than the room left of the pile (at x 5.5 on 1280-pixel screens).
    const float pileLeft = pileX - kCardHalfWidth;
    // Where the pile is what limits it (1280-pixel screens), the wide letters' overhang (up
    // to 5% past the fitting's measure) stays clear of the pile too.
    const float byPile = 2 * (pileLeft - 0.12f);
    mgrMessage.bannerWidth = byPile < kBannerWidth ? byPile * 0.95f : kBannerWidth;
    if (narrow) {
        // Between the west hand and the pile, the wide letters' overhang (up to 5% past the
        // fitting's measure) clear of both.
        const float left = -narrow->innerEdge + 0.12f, right = pileLeft - 0.12f;
        txtMessage.setLocalPosition({(left + right) / 2, kBannerY + down, 0});
        mgrMessage.bannerWidth = std::min(kBannerWidth, (right - left) * 0.95f);
    }
    mgrMessage.txtNumberCard = &txtNumberCard;

    // Before the match manager, so the service is initialised before its first request.
    MgrAd& mgrAd = root.createChild("MgrAd").add<MgrAd>();

    Node& gameObject = root.createChild("MgrGame");
    MgrGame& mgrGame = gameObject.add<MgrGame>();
    mgrGame.myTable = &table;
    mgrGame.txtCount = &txtCount;
    mgrGame.mgrMessage = &mgrMessage;
    mgrGame.TYPE_DECK_CARD = dressStock;
    mgrGame.startComputerTurn = [](Giocatore& seat) { seat.execTurno(); };
    // A deal the player chose to go on with comes with its own table size and level.
    std::optional<SavedDeal> resumed;
    if (options.keepDeal)
        resumed = savedgame::takeResumeRequest();
    if (resumed && resumed->nextDeal)
        mgrGame.nextDealOf = MgrGame::NextDeal{resumed->state.players, resumed->state.first};
    else if (resumed)
        mgrGame.resumeFrom = resumed->state;
    // The chosen level plays every computer seat and keeps its own statistics.
    const int level = resumed ? levelIndex(resumed->level)
                              : levelOrFirst(engine.prefs().getInt(prefkeys::kComputerLevel));
    mgrGame.computerTurnPlan = levelTurn;
    mgrGame.computerLevel = std::string(kLevelNames[std::size_t(level)].name);
    mgrGame.statsLevel = level;
    table.mgrGame = &mgrGame.tableTaps();

    mgrMessage.onNewMano = [&mgrGame] { mgrGame.newMano(); };
    mgrMessage.onSummaryShown = [&mgrGame] {
        mgrGame.events().raise(MatchEvent(MatchEvent::Kind::SummaryShown));
    };

    // After the match manager, whose start makes the seats and their hands.
    SeatTags& tags = root.createChild("SeatTags").add<SeatTags>();
    tags.table = &table;
    tags.players = [&mgrGame] { return mgrGame.numeroPl(); };
    tags.hands = [&mgrGame] {
        std::array<DeckPl*, 4> hands{};
        for (int i = 0; i < 4; ++i)
            hands[i] = mgrGame.players[i]->getDeckPl();
        return hands;
    };
    mgrGame.events().subscribe([&tags](const MatchEvent& e) {
        if (e.kind == MatchEvent::Kind::DealWon || e.kind == MatchEvent::Kind::StockEmpty)
            tags.dealOver();
    });

    mgrGame.mgrAd = [&mgrAd] { mgrAd.ShowRewardedAd(); };
    mgrMessage.onRewardedAd = [&mgrAd] { mgrAd.ShowRewardedAd(); };
    addGameButtons(root, mgrGame);
    addGameAids(root, mgrGame, options.aidButtons);
    // A resumed deal goes on in the mode it was kept in: a points match with its score.
    const std::optional<MatchScore> resumedScore =
        resumed ? savedgame::keptScore(*resumed) : std::nullopt;
    PointsMatch* points = nullptr;
    if (resumedScore) {
        points = &addPointsMatch(root, mgrGame, mgrMessage, mgrAd);
        points->resume(*resumedScore);
    } else if (!resumed) {
        addPointsMatchIfChosen(root, mgrGame, mgrMessage, mgrAd);
        points = PointsMatch::find(engine);
    }
    DealKeeper* keeper = nullptr;
    if (options.keepDeal) {
        keeper = &root.createChild("DealKeeper").add<DealKeeper>();
        keeper->level = mgrGame.computerLevel;
        if (points) {
            keeper->extra = [points] {
                return nlohmann::json{{savedgame::kPointsKey, points->score().toJson()}};
            };
            keeper->matchGoesOn = [points] {
                return points->score().deals > 0 && !points->score().over();
            };
        }
        keeper->watch(mgrGame);
    }
    if (options.aidButtons)
        addDealAids(root, mgrGame, mgrMessage, keeper);
    root.createChild("ConfirmLeave").add<ConfirmLeave>().leave = [&mgrGame] {
        mgrGame.clickHome();
    };
}

}  // namespace trevolo
