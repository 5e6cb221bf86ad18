#include "ads/MgrAd.h"
#include "app/PlayerAids.h"
#include "app/Scenes.h"
#include "match/MgrGame.h"
#include "menus/BtnHome.h"
#include "menus/BtnOrdina.h"
#include "menus/BtnSound.h"
#include "menus/ButtonLook.h"
#include "menus/InitScenaGame.h"
#include "messages/MgrMessage.h"
#include "platform/Node.h"
#include "platform/ResourceCatalog.h"
#include "platform/Resources.h"
#include "table/MyTable.h"

namespace trevolo {

namespace {

constexpr int kTableOrder = 0;
constexpr float kStockScale = 2.0f;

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

Node& createButton(Node& root, const std::string& name, const char* sheet, float y) {
    Node& button = root.createChild(name);
    button.setSprite(Resources::loadSheet(sheet).at(0), kButtonDrawOrder);
    button.setLocalPosition({7.9f, y, 0});
    return button;
}

// Home, sort and sound, one above the other at the right, clear of the east hand.
void addGameButtons(Node& root, MgrGame& mgrGame) {
    createButton(root, "BtnHome", "Png/home", 3.6f).add<BtnHome>().clickHome = [&mgrGame] {
        mgrGame.clickHome();
    };
    createButton(root, "BtnOrdina", "Png/ordinamento", 2.4f).add<BtnOrdina>().clickOrdinaCarte =
        [&mgrGame] { mgrGame.clickOrdinaCarte(); };
    createButton(root, "BtnSound", "Png/suono", 1.2f).add<BtnSound>();
}

}  // namespace

void buildGameScene(Engine& engine, Node& root, const SceneOptions& options) {
    // The scene's own camera: the whole table in view, then fitted to the screen.
    engine.camera().viewSize = initialViewSize(engine.camera().aspect);
    root.createChild("InitScenaGame").add<InitScenaGame>();

    Node& tableObject = root.createChild("MyTable");
    const Image felt = Resources::loadTexture("Png/table");
    tableObject.setSprite(felt, kTableOrder);
    MyTable& table = tableObject.add<MyTable>();
    table.table = felt;
    table.myObj = &tableObject;
    table.soundInitTurn = SoundClip{clips::kTurn};

    // Just above the stock, clear of the south hand; the stock sits at x 7.1 on 1280-pixel
    // screens and at 7.7 on any other.
    const float stockX = engine.screen().width == 1280 ? 7.1f : 7.7f;
    Node& txtCount = createLabel(root, "txtCount", {stockX, -0.6f, 0}, 0.4f);
    Node& txtMessage = createLabel(root, "txtMessage", {0, -0.9f, 0}, 0.5f);
    Node& txtNumberCard = createLabel(root, "txtNumberCard", {0, -1.6f, 0}, 0.4f);

    Node& messageObject = root.createChild("MgrMessage");
    MgrMessage& mgrMessage = messageObject.add<MgrMessage>();
    mgrMessage.txtMessage = &txtMessage;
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
    table.mgrGame = &mgrGame.tableTaps();

    mgrMessage.onNewMano = [&mgrGame] { mgrGame.newMano(); };

    mgrGame.mgrAd = [&mgrAd] { mgrAd.ShowRewardedAd(); };
    mgrMessage.onRewardedAd = [&mgrAd] { mgrAd.ShowRewardedAd(); };
    addGameButtons(root, mgrGame);
    addGameAids(root, mgrGame, options.aidButtons);
}

}  // namespace trevolo
