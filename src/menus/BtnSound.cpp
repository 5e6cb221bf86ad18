#include "menus/BtnSound.h"

#include "menus/ButtonLook.h"
#include "menus/ScreenFit.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"

namespace trevolo {

void BtnSound::start() {
    if (!me)
        me = &node();
    placeButtonForScreen(node());
    engine().prefs().setInt(prefkeys::kSoundOn, 1);
    arrTexture = Resources::loadSheet(nomeTexture);
    node().setTapHandler([this] { onTap(); });
    // Its key does what a tap does.
    engine().actions().bind(SceneAction::Mute, node(), [this] { onTap(); });
}

void BtnSound::onTap() {
    isSound = !isSound;
    engine().prefs().setInt(prefkeys::kSoundOn, isSound ? 1 : 0);
    showButtonImage(*me, arrTexture, isSound ? 0 : 1);
}

}  // namespace trevolo
