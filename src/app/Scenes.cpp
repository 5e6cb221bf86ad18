#include "app/Scenes.h"

#include "menus/StoreNotice.h"

namespace trevolo {

void registerScenes(Engine& engine) {
    engine.registerScene(kMenuScene, buildMenuScene);
    engine.registerScene(kGameScene, buildGameScene);
    engine.setStoreFailureListener([&engine] { showStoreNoticeIfDue(engine); });
}

}  // namespace trevolo
