#include "menus/ScreenFit.h"

#include "menus/GameLayout.h"

namespace trevolo {

bool isLayout1280(const Engine& engine) {
    return engine.screen().width == kLayoutWidth1280;
}

void placeButtonForScreen(Node& button) {
    const auto slot = gameButtonSlot(button.engine(), button.name());
    if (!slot)
        return;
    button.setLocalPosition({slot->centre.x, slot->centre.y, 0});
    if (const Sprite* sprite = button.sprite(); sprite && sprite->image.width() > 0) {
        const float scale = slot->side / (sprite->image.width() / kPixelsPerUnit);
        button.setScale({scale, scale});
    }
}

}  // namespace trevolo
