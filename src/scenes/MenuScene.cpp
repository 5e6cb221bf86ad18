#include "menus/Btn2Pl.h"
#include "menus/Btn4Pl.h"
#include "menus/BtnEsci.h"
#include "menus/BtnPlay.h"
#include "menus/ButtonLook.h"
#include "menus/GameLayout.h"
#include "menus/MainMenu.h"
#include "menus/SelectPlayer.h"
#include "menus/StoreNotice.h"
#include "menus/TextButton.h"
#include "names/PrefKeys.h"
#include "platform/Node.h"
#include "resources/LevelNames.h"
#include "resources/Resources.h"
#include "resources/TableView.h"
#include "resources/Texts.h"
#include "scenes/DealKeeper.h"
#include "scenes/PlayerAids.h"
#include "scenes/Scenes.h"

namespace trevolo {

namespace {

// In the game's language where the art has words.
Node& imageObject(Node& root, const char* name, const char* sheet, Vec3 at, int drawOrder) {
    Node& object = root.createChild(name);
    object.setLocalPosition(at);
    object.setSprite(Resources::loadTexture(sheet, gameLanguage(root.engine().prefs())), drawOrder);
    return object;
}

// A button at its place in the menu's button table (GameLayout.h).
Node& button(Node& root, const char* name, const char* sheet) {
    const Vec2 at = menuButtonPlace(name);
    return imageObject(root, name, sheet, {at.x, at.y, 0}, kButtonDrawOrder);
}

constexpr int kResumeOrder = 200;
// The table size and level, under the button.
constexpr float kResumeDetailBelow = 0.95f;
std::string resumeDetail(const Preferences& prefs, const SavedDeal& deal) {
    return say(prefs, deal.state.players == 4 ? texts::kFourPlayers : texts::kTwoPlayers) + ", " +
           say(prefs, kLevelNames[std::size_t(levelOrFirst(levelIndex(deal.level)))].caption);
}

// "Riprendi la partita" while a deal is kept; a kept deal that cannot be read is dropped and
// said once.
void addResumeChoice(Engine& engine, Node& root) {
    bool damaged = false;
    const std::optional<SavedDeal> deal = savedgame::read(engine, &damaged);
    if (damaged) {
        Node& notice = root.createChild(savedgame::kDamagedSaveNoticeName);
        // Above the store's own notice, below the title's suits.
        notice.setLocalPosition({0, 1.5f, 0});
        TextLabel label;
        label.text = say(engine.prefs(), texts::kSaveUnreadable);
        label.size = 0.28f;
        label.color = 0xFFE9A8FF;
        label.drawOrder = 450;
        notice.setLabel(label);
    }
    if (!deal)
        return;
    const Vec2 at = menuButtonPlace(savedgame::kResumeButtonName);
    makeTextButton(
        root, savedgame::kResumeButtonName, say(engine.prefs(), texts::kResume), {at.x, at.y, 0},
        kMenuChoiceSize, kResumeOrder,
        [&engine] {
            if (std::optional<SavedDeal> now = savedgame::read(engine)) {
                savedgame::requestResume(std::move(*now));
                engine.loadScene(kGameScene);
            }
        },
        kMenuChoiceCap);
    Node& detail = root.createChild("RiprendiDettaglio");
    detail.setLocalPosition({at.x, at.y - kResumeDetailBelow, 0});
    TextLabel label;
    label.text = resumeDetail(engine.prefs(), *deal);
    label.size = kMenuChoiceCap;
    label.color = 0xE8E8E8FF;
    label.drawOrder = kResumeOrder + 1;
    detail.setLabel(label);
}

}  // namespace

void buildMenuScene(Engine& engine, Node& root, const SceneOptions& options) {
    // The scene's own camera: the whole table in view.
    engine.camera().frame(kTableHalfExtents);

    // The background covers the view, and keeps covering it as the window changes.
    Node& background = imageObject(root, "MenuBg", "Png/menuBg", {0, 0, 0}, 0);
    auto cover = [&background, &engine] {
        const float scale = tableCoverScale(engine.camera());
        background.setScale({scale, scale});
    };
    cover();
    engine.watchFrames(background, cover);
    imageObject(root, "Logo", "Png/logo", {0, 3.0f, 0}, 100);

    // The selector loads its sheets before the menu controller applies the stored count.
    auto& sel = root.createChild("SelectPlayer").add<SelectPlayer>();
    Node& btn2 = button(root, "Btn2Pl", "Png/2pl");
    Node& btn4 = button(root, "Btn4Pl", "Png/4pl");
    sel.btn2 = &btn2;
    sel.btn4 = &btn4;
    btn2.add<Btn2Pl>().sel = &sel;
    btn4.add<Btn4Pl>().sel = &sel;

    button(root, "BtnPlay", "Png/play").add<BtnPlay>();
    // Only an app that can end itself offers to (a web page cannot close its tab).
    if (engine.canQuit())
        button(root, "BtnEsci", "Png/esci").add<BtnEsci>();

    root.createChild("MainMenu").add<MainMenu>().sel = &sel;
    if (options.aidButtons)
        addMenuAids(root);
    if (options.keepDeal)
        addResumeChoice(engine, root);
    showStoreNoticeIfDue(engine);
}

}  // namespace trevolo
