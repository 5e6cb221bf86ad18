#include "menus/BtnEsci.h"

namespace trevolo {

void BtnEsci::start() {
    node().setTapHandler([this] { onTap(); });
}

void BtnEsci::onTap() {
    engine().quit();
}

}  // namespace trevolo
