#include "menus/Btn4Pl.h"

#include "menus/SelectPlayer.h"

namespace trevolo {

void Btn4Pl::start() {
    node().setTapHandler([this] { onTap(); });
}

void Btn4Pl::onTap() {
    sel->clickPlayer(4);
}

}  // namespace trevolo
