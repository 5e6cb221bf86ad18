#include "menus/BtnPlay.h"

#include "menus/SceneNames.h"

namespace trevolo {

void BtnPlay::start() {
    node().setTapHandler([this] { onTap(); });
}

void BtnPlay::onTap() {
    engine().loadScene(kGameSceneName);
}

}  // namespace trevolo
