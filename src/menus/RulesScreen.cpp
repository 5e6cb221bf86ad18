#include "menus/RulesScreen.h"

#include <algorithm>

#include "menus/RulesText.h"
#include "menus/TextButton.h"
#include "names/PrefKeys.h"
#include "names/SceneNames.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr const char* kName = "RulesScreen";
// Above every object of both scenes: panels 200-301, labels 400, the house ad 500.
constexpr int kBackOrder = 1000;
constexpr int kContentOrder = 1005;
constexpr int kHeaderOrder = 1020;
constexpr float kVeilSize = 0.16f;  // the veil image's nominal size in units
constexpr float kLeft = -8.6f;
constexpr float kHeaderBottom = 3.75f;
constexpr float kFirstY = 3.0f;
constexpr float kHeadingSize = 0.4f;
constexpr float kLineSize = 0.29f;
constexpr float kLineStep = 0.6f;
constexpr float kCardScale = 1.1f;  // of a card's nominal 0.76 x 1.04 units
constexpr float kCardStep = 0.95f;
constexpr float kCardsHeight = 1.35f;
constexpr float kButtonHeight = 1.33f;  // 46 CSS pixels on a 375-pixel-high phone
constexpr unsigned kHeadingColour = 0xFFD45EFF;
constexpr unsigned kLineColour = 0xF2F2F2FF;

Node& veil(Node& parent, const char* name, Vec3 at, Vec2 size, int order) {
    Node& v = parent.createChild(name);
    v.setSprite(Resources::loadSheet("Png/velo").at(0), order);
    v.setScale({size.x / kVeilSize, size.y / kVeilSize});
    v.setLocalPosition(at);
    // Swallows the taps and drags meant for this screen, not the game beneath.
    v.setTapHandler([] {});
    return v;
}

Node& text(Node& parent, const std::string& words, Vec3 at, float size, unsigned colour,
           TextAlign align, int order) {
    Node& t = parent.createChild("line");
    TextLabel label;
    label.text = words;
    label.size = size;
    label.color = colour;
    label.align = align;
    label.drawOrder = order;
    t.setLabel(label);
    t.setLocalPosition(at);
    return t;
}

Image picture(const RulesItem::Picture& p) {
    if (p.valore == 14)
        return Resources::loadSheet("Png/jolly").at(0);
    return Resources::loadSheet("Png/cards").at(std::size_t(p.seme * 13 + p.valore - 1));
}

}  // namespace

RulesScreen* RulesScreen::find(Engine& engine) {
    Node* n = engine.find(kName);
    return n ? n->get<RulesScreen>() : nullptr;
}

RulesScreen* RulesScreen::open(Engine& engine) {
    if (find(engine))
        return nullptr;
    Node& n = engine.createObject(kName);
    return &n.add<RulesScreen>();
}

void RulesScreen::start() {
    english_ = gameLanguage(engine().prefs()) == Language::English;
    openedEnglish_ = english_;
    engine().pause();
    engine().actions().bind(SceneAction::Back, node(), [this] { close(); });
    engine().setScrollHandler(node(), [this](float pixels) {
        const float unitsPerPixel =
            2.0f * engine().camera().viewSize / float(engine().screen().height);
        scrollBy(pixels * unitsPerPixel);
    });
    build();
}

void RulesScreen::build() {
    for (const auto& child : node().children())
        child->destroy();
    Engine& e = engine();
    const float top = std::max(e.camera().viewSize, 5.4f) + 1.0f;
    // Wide enough for any screen's shape and a later resize.
    veil(node(), "RulesBack", {0, 0, 0}, {60, 2 * top + 2}, kBackOrder);

    Node& content = node().createChild("RulesContent");
    float y = kFirstY;
    for (const RulesItem& item : rulesItems()) {
        const char* words = english_ ? item.english : item.italian;
        switch (item.kind) {
            case RulesItem::Kind::Heading:
                y -= 0.25f;
                text(content, words, {kLeft, y, 0}, kHeadingSize, kHeadingColour, TextAlign::Left,
                     kContentOrder + 1);
                y -= kLineStep + 0.1f;
                break;
            case RulesItem::Kind::Line:
                text(content, words, {kLeft, y, 0}, kLineSize, kLineColour, TextAlign::Left,
                     kContentOrder + 1);
                y -= kLineStep;
                break;
            case RulesItem::Kind::Cards: {
                y -= kCardsHeight / 2 - 0.2f;
                float x = kLeft + 0.45f;
                for (const auto& p : item.cards) {
                    Node& c = content.createChild("picture");
                    c.setSprite(picture(p), kContentOrder);
                    c.setScale({kCardScale, kCardScale});
                    c.setLocalPosition({x, y, 0});
                    x += kCardStep;
                }
                y -= kCardsHeight / 2 + 0.35f;
                break;
            }
        }
    }
    content_ = &content;
    const float bottom = -top + 1.0f;  // the lowest visible height, with a margin
    maxScroll_ = std::max(0.0f, (bottom + 0.6f) - y);
    offset_ = std::min(offset_, maxScroll_);

    Node& header = node().createChild("RulesHeader");
    veil(header, "RulesBar", {0, (kHeaderBottom + top) / 2, 0}, {60, top - kHeaderBottom},
         kHeaderOrder);
    const float barY = (kHeaderBottom + std::min(top - 1.0f, 5.4f)) / 2;
    const Language language = english_ ? Language::English : Language::Italian;
    text(header, texts::kHowToPlay.in(language), {kLeft, barY, 0}, 0.5f, kHeadingColour,
         TextAlign::Left, kHeaderOrder + 2);
    makeTextButton(header, "RulesLang", texts::kOtherLanguage.in(language), {3.9f, barY, 0},
                   {3.0f, kButtonHeight}, kHeaderOrder + 1, [this] { toggleLanguage(); });
    makeTextButton(header, "RulesClose", texts::kClose.in(language), {7.2f, barY, 0},
                   {3.0f, kButtonHeight}, kHeaderOrder + 1, [this] { close(); });
    header_ = &header;
    place();
}

void RulesScreen::place() {
    if (content_)
        content_->setLocalPosition({0, offset_, 0});
}

void RulesScreen::scrollBy(float units) {
    offset_ = std::clamp(offset_ + units, 0.0f, maxScroll_);
    place();
}

void RulesScreen::toggleLanguage() {
    english_ = !english_;
    setGameLanguage(engine().prefs(), english_ ? Language::English : Language::Italian);
    build();
}

void RulesScreen::close() {
    if (closed_)
        return;
    closed_ = true;
    node().destroy();
    engine().resume();
    // The language is the whole game's: the menu beneath is built again in the new one. A
    // deal goes on, each of its words changing the next time it is shown.
    if (english_ != openedEnglish_ && engine().sceneName() == kMenuScene)
        engine().loadScene(kMenuScene);
}

}  // namespace trevolo
