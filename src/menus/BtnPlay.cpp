#include "menus/BtnPlay.h"

#include "names/SceneNames.h"

namespace trevolo {

void BtnPlay::start() {
    node().setTapHandler([this] { onTap(); });
}

void BtnPlay::onTap() {
    engine().loadScene(kGameScene);
}

}  // namespace trevolo
