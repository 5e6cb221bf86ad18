/*
 * Puts up a card with a playing tip as the advertisement and tells the caller how it ended. A
 * showing builds the card, then gives the same ending to the skip button and to a timed sequence.
 * The card's alive flag, kept from the last showing, makes a second request fail while a card is
 * up.
 */
#include "ads/HouseAdService.h"

#include <iterator>
#include <string>

#include "ads/AdSettings.h"
#include "platform/Node.h"
#include "resources/Resources.h"

namespace trevolo {

namespace {

void addText(Node& parent, const char* name, const std::string& text, Vec3 at, float size,
             int order) {
    Node& line = parent.createChild(name);
    line.setLocalPosition(at);
    TextLabel label;
    label.text = text;
    label.size = size;
    label.drawOrder = order;
    line.setLabel(label);
}

}  // namespace

void HouseAdService::initialize(const std::string&) {
    initialized_ = true;
}

bool HouseAdService::isReady(const std::string& placement) {
    return initialized_ && engine_ && engine_->sceneRoot() && !isShowing() &&
           placement == adsettings::kPlacement;
}

void HouseAdService::show(const std::string& placement, std::function<void(AdResult)> onResult) {
    if (!isReady(placement)) {
        // A refusal is reported before show() returns, with no card built and the tip not
        // advanced.
        onResult(AdResult::Failed);
        return;
    }
    Node& card = buildCard();
    cardAlive_ = card.aliveFlag();
    Node* cardNode = &card;
    // Reported once, by whichever comes first: the skip button or the end of the time.
    auto finish = [cardNode, onResult = std::move(onResult)](AdResult result) {
        // The button and the countdown hold separate copies of this closure, so the check relies
        // on the node they share.
        if (cardNode->destroyed())
            return;
        cardNode->destroy();
        onResult(result);
    };
    card.findChild("Salta")->setTapHandler([finish] { finish(AdResult::Skipped); });
    // The callback is a parameter because a coroutine copies its parameters into its frame; a
    // capture would stay in this lambda, which is gone once show() returns.
    auto countdown = [](std::function<void(AdResult)> done) -> Sequence {
        co_await waitSeconds(kShowSeconds);
        done(AdResult::Finished);
    };
    engine_->start(card, countdown(finish));
}

Node& HouseAdService::buildCard() {
    constexpr int kTipCount = int(std::size(texts::kTips));
    const auto& tip = texts::kTips[nextTip_];
    nextTip_ = (nextTip_ + 1) % kTipCount;
    const Language language = gameLanguage(engine_->prefs());

    Node& card = engine_->createObject("AdCard");
    card.setLocalPosition({0, 0.3f, 0});
    // The heading "Consiglio" and the button's "Salta" are painted in the art; only the
    // tip, which changes, is drawn as text.
    card.setSprite(Resources::loadTexture("Png/adCard", language), kDrawOrder);
    addText(card, "AdTip1", tip[0].in(language), {0, 0.25f, 0}, 0.32f, kDrawOrder + 2);
    addText(card, "AdTip2", tip[1].in(language), {0, -0.45f, 0}, 0.32f, kDrawOrder + 2);

    Node& skip = card.createChild("Salta");
    skip.setLocalPosition({2.6f, -1.45f, 0});
    skip.setSprite(Resources::loadTexture("Png/skip", language), kDrawOrder + 1);
    return card;
}

}  // namespace trevolo
