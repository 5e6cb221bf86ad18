#include "menus/Btn2Pl.h"
#include "menus/Btn4Pl.h"
#include "menus/BtnEsci.h"
#include "menus/BtnPlay.h"
#include "menus/ButtonLook.h"
#include "menus/GameLayout.h"
#include "menus/MainMenu.h"
#include "menus/SelectPlayer.h"
#include "menus/StoreNotice.h"
#include "platform/Node.h"
#include "resources/Resources.h"
#include "resources/TableView.h"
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

}  // namespace

void buildMenuScene(Engine& engine, Node& root, const SceneOptions& options) {
    // The scene's own camera: the whole table in view.
    engine.camera().frame(kTableHalfExtents);

    imageObject(root, "MenuBg", "Png/menuBg", {0, 0, 0}, 0);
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
    showStoreNoticeIfDue(engine);
}

}  // namespace trevolo
