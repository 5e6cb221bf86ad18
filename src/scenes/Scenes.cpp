/*
 * Ties each scene name to its builder, with the options copied into the callbacks, and shows the
 * store notice, if due, when the store fails.
 */
#include "scenes/Scenes.h"

#include "menus/StoreNotice.h"

namespace trevolo {

void registerScenes(Engine& engine, const SceneOptions& options) {
    engine.registerScene(kMenuScene,
                         [options](Engine& e, Node& root) { buildMenuScene(e, root, options); });
    engine.registerScene(kGameScene,
                         [options](Engine& e, Node& root) { buildGameScene(e, root, options); });
    engine.setStoreFailureListener([&engine] { showStoreNoticeIfDue(engine); });
}

}  // namespace trevolo
