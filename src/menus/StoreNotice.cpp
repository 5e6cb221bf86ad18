#include "menus/StoreNotice.h"

#include "names/SceneNames.h"
#include "platform/Node.h"
#include "resources/Texts.h"

namespace trevolo {

void showStoreNoticeIfDue(Engine& engine) {
    if (!engine.sceneRoot() || engine.sceneName() != kMenuScene || !engine.takeStoreNotice())
        return;
    Node& notice = engine.createObject(kStoreNoticeName);
    // Between the title and the player choice, where no button stands.
    notice.setLocalPosition({0, 1.15f, 0});
    TextLabel label;
    label.text = say(engine.prefs(), texts::kStoreNotice);
    label.size = 0.28f;
    label.color = 0xFFE9A8FF;  // a soft amber: a word of warning, not an alarm
    label.drawOrder = 450;
    notice.setLabel(label);
    engine.requestFrame();
}

}  // namespace trevolo
