#include "menus/ScreenFit.h"

namespace trevolo {

bool isLayout1280(const Engine& engine) {
    return engine.screen().width == kLayoutWidth1280;
}

void placeButtonForScreen(Node& button) {
    if (!isLayout1280(button.engine()))
        return;
    button.setLocalPosition({kButtonX1280, button.worldPosition().y, 0});
}

}  // namespace trevolo
