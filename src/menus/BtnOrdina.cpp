#include "menus/BtnOrdina.h"

#include "menus/ButtonLook.h"
#include "menus/ScreenFit.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"

namespace trevolo {

void BtnOrdina::start() {
    if (!me)
        me = &node();
    placeButtonForScreen(node());
    arrTexture = Resources::loadSheet(nomeTexture);
    engine().prefs().setInt(prefkeys::kTipoOrder, prefkeys::kTipoOrderSuit);
    node().setTapHandler([this] { onTap(); });
    // Its key does what a tap does.
    engine().actions().bind(SceneAction::Sort, node(), [this] { onTap(); });
}

void BtnOrdina::onTap() {
    Preferences& prefs = engine().prefs();
    if (isSeme) {
        isSeme = false;
        showButtonImage(*me, arrTexture, 1);
        prefs.setInt(prefkeys::kTipoOrder, prefkeys::kTipoOrderRank);
    } else {
        isSeme = true;
        prefs.setInt(prefkeys::kTipoOrder, prefkeys::kTipoOrderSuit);
        showButtonImage(*me, arrTexture, 0);
    }
    if (clickOrdinaCarte)
        clickOrdinaCarte();
}

}  // namespace trevolo
