#include "menus/BtnHome.h"

#include "menus/ScreenFit.h"

namespace trevolo {

void BtnHome::start() {
    placeButtonForScreen(node());
    node().setTapHandler([this] { onTap(); });
}

void BtnHome::onTap() {
    if (clickHome)
        clickHome();
}

}  // namespace trevolo
