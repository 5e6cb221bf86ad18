#include "menus/Btn2Pl.h"

#include "menus/SelectPlayer.h"
#include "resources/Resources.h"

namespace trevolo {

void Btn2Pl::start() {
    arrTexture = Resources::loadSheet(nomeTexture);
    node().setTapHandler([this] { onTap(); });
}

void Btn2Pl::onTap() {
    sel->clickPlayer(2);
}

}  // namespace trevolo
