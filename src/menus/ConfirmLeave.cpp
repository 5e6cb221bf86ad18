#include "menus/ConfirmLeave.h"

#include "resources/Resources.h"

namespace trevolo {

namespace {
constexpr Vec3 kCardAt{0, 0.3f, 0};
// From the card's centre.
constexpr Vec3 kYesAt{-1.4f, -0.55f, 0};
constexpr Vec3 kNoAt{1.4f, -0.55f, 0};
// The shade's few pixels stretched well past any window's view.
constexpr float kShadeScale = 800.0f;
}  // namespace

void ConfirmLeave::start() {
    engine().actions().bind(SceneAction::Back, node(), [this] { ask(); });
}

void ConfirmLeave::ask() {
    if (isOpen())
        return;
    Node& card = node().createChild("LeaveCard");
    card_ = &card;
    cardAlive_ = card.aliveFlag();
    card.setLocalPosition(kCardAt);
    const Language language = gameLanguage(engine().prefs());
    card.setSprite(Resources::loadTexture("Png/leave", language), kDrawOrder);

    Node& shade = card.createChild("LeaveShade");
    shade.setSprite(Resources::loadTexture("Png/shade"), kDrawOrder - 1);
    shade.setScale({kShadeScale, kShadeScale});
    shade.setTapHandler([] {});

    const ImageSheet answers = Resources::loadSheet("Png/yesNo", language);
    Node& yes = card.createChild("BtnSi");
    yes.setLocalPosition(kYesAt);
    yes.setSprite(answers.at(0), kDrawOrder + 1);
    yes.setTapHandler([this] {
        close();
        if (leave)
            leave();
    });
    Node& no = card.createChild("BtnNo");
    no.setLocalPosition(kNoAt);
    no.setSprite(answers.at(1), kDrawOrder + 1);
    no.setTapHandler([this] { close(); });

    engine().actions().bind(SceneAction::Back, card, [this] { close(); });
}

void ConfirmLeave::close() {
    if (isOpen())
        card_->destroy();
    card_ = nullptr;
    cardAlive_.reset();
}

}  // namespace trevolo
