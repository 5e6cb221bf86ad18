#pragma once
#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

// Buttons and their panels are drawn above the table and the cards.
inline constexpr int kButtonDrawOrder = 200;

// A button shows its state as one image of its sheet.
inline void showButtonImage(Node& button, const ImageSheet& sheet, int index) {
    button.setSprite(sheet.at(index), kButtonDrawOrder);
}

}  // namespace trevolo
