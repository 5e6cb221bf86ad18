#include "app/Scenes.h"

namespace trevolo {

void registerScenes(Engine& engine) {
    engine.registerScene(kMenuScene, buildMenuScene);
    engine.registerScene(kGameScene, buildGameScene);
}

}  // namespace trevolo
