#include "menus/TextButton.h"

#include <algorithm>

#include "resources/Resources.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {
constexpr float kPillWidth = 3.2f;  // the pill's nominal size in scene units
constexpr float kPillHeight = 1.0f;
constexpr float kRoundSize = 1.0f;
constexpr unsigned kInk = 0xFFFFFFFF;
constexpr unsigned kLitInk = 0x3A2500FF;
const char* const kWords = "words";

// Words beside the base, not under it: a label is drawn at its own size, never scaled.
Node& addWords(Node& box, const std::string& text, float capHeight, int drawOrder) {
    Node& words = box.createChild(kWords);
    TextLabel label;
    label.text = text;
    label.size = capHeight;
    label.color = kInk;
    label.drawOrder = drawOrder + 1;
    words.setLabel(label);
    return words;
}
}  // namespace

Node& makeTextButton(Node& parent, const std::string& name, const std::string& text, Vec3 at,
                     Vec2 size, int drawOrder, std::function<void()> onTap, float capHeight) {
    Node& box = parent.createChild(name + "Box");
    box.setLocalPosition(at);
    Node& button = box.createChild(name);
    button.setSprite(Resources::loadSheet("Png/tasto").at(0), drawOrder);
    button.setScale({size.x / kPillWidth, size.y / kPillHeight});
    button.setTapHandler(std::move(onTap));
    if (capHeight <= 0)
        capHeight = fittingCap(text, size.x - 0.6f * size.y, size.y * 0.3f);
    addWords(box, text, capHeight, drawOrder);
    return button;
}

Node& makeRoundButton(Node& parent, const std::string& name, const std::string& text, Vec3 at,
                      float size, int drawOrder, std::function<void()> onTap) {
    Node& box = parent.createChild(name + "Box");
    box.setLocalPosition(at);
    Node& button = box.createChild(name);
    button.setSprite(Resources::loadTexture("Png/tondo"), drawOrder);
    button.setScale({size / kRoundSize, size / kRoundSize});
    button.setTapHandler(std::move(onTap));
    addWords(box, text, size * 0.4f, drawOrder);
    return button;
}

void setButtonLit(Node& button, bool lit) {
    if (Sprite* s = button.sprite())
        s->image = Resources::loadSheet("Png/tasto").at(lit ? 1 : 0);
    if (Node* words = button.parent()->findChild(kWords); words && words->label())
        words->label()->color = lit ? kLitInk : kInk;
}

void setButtonText(Node& button, const std::string& text) {
    if (Node* words = button.parent()->findChild(kWords))
        words->setText(text);
}

}  // namespace trevolo
