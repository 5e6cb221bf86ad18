#pragma once
#include <functional>
#include <string>

#include "platform/Node.h"

namespace trevolo {

// Buttons whose words are written over a blank base: a pill of any width and a round one.
// Each lives in an object named name + "Box" (placed at `at`) that holds the tappable base,
// named `name`, which is returned, and its words.
// Their tap area is the base's bounds, so `height` (and a round button's size) should stay
// at 1.33 units or more: a finger's 46 CSS pixels on the smallest phones.
// The words stand at capHeight, or (0) at the largest size up to 0.3 of the height that fits.
Node& makeTextButton(Node& parent, const std::string& name, const std::string& text, Vec3 at,
                     Vec2 size, int drawOrder, std::function<void()> onTap, float capHeight = 0);
Node& makeRoundButton(Node& parent, const std::string& name, const std::string& text, Vec3 at,
                      float size, int drawOrder, std::function<void()> onTap);

// The whole button: its box.
inline Node& buttonBox(Node& button) {
    return *button.parent();
}
// A pill shows itself lit (gold) or plain.
void setButtonLit(Node& button, bool lit);
void setButtonText(Node& button, const std::string& text);

}  // namespace trevolo
