/*
 * Shows an advertisement as a card built from nodes in the running scene and reports how it ended.
 * The skip button and a timed sequence share one closure, and the first to call it destroys the
 * card and passes on the result. The card's alive flag, kept here, blocks a second card while one
 * is up. Both attach and initialize must come before show, which otherwise reports Failed.
 */
#include "ads/HouseAdService.h"

#include <array>

#include "ads/AdSettings.h"
#include "platform/Node.h"
#include "resources/Resources.h"

namespace trevolo {

namespace {

struct Tip {
    const char* line1;
    const char* line2;
};

constexpr std::array<Tip, 6> kTips = {{
    {"Per aprire servono", "almeno 40 punti."},
    {"Dopo l'apertura puoi", "pescare dagli scarti."},
    {"Riprendi un jolly dal tavolo", "con la carta che sostituisce."},
    {"Tieni sempre una carta:", "vince chi scarta l'ultima."},
    {"Al massimo un jolly", "in ogni combinazione."},
    {"Ordina la mano per seme", "o per valore col pulsante."},
}};

void addText(Node& parent, const char* name, const char* text, Vec3 at, float size, int order) {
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
    // The engine pointer is tested before sceneRoot is asked for, as it stays null until attach.
    return initialized_ && engine_ && engine_->sceneRoot() && !isShowing() &&
           placement == adsettings::kPlacement;
}

void HouseAdService::show(const std::string& placement, std::function<void(AdResult)> onResult) {
    if (!isReady(placement)) {
        // Here the callback runs before show returns, unlike the other two outcomes.
        onResult(AdResult::Failed);
        return;
    }
    Node& card = buildCard();
    cardAlive_ = card.aliveFlag();
    Node* cardNode = &card;
    // Reported once, by whichever comes first: the skip button or the end of the time.
    auto finish = [cardNode, onResult = std::move(onResult)](AdResult result) {
        if (cardNode->destroyed())
            return;
        cardNode->destroy();
        onResult(result);
    };
    // Finds the button by the name buildCard gives it, so the two strings must change together.
    card.findChild("Salta")->setTapHandler([finish] { finish(AdResult::Skipped); });
    // The closure comes in as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would stay in this local lambda, which is gone when show returns, long
    // before the wait ends.
    auto countdown = [](std::function<void(AdResult)> done) -> Sequence {
        co_await waitSeconds(kShowSeconds);
        done(AdResult::Finished);
    };
    engine_->start(card, countdown(finish));
}

Node& HouseAdService::buildCard() {
    const Tip& tip = kTips[std::size_t(nextTip_)];
    // Wraps around the table: after tip 5, (5 + 1) % 6 gives tip 0.
    nextTip_ = (nextTip_ + 1) % int(kTips.size());

    Node& card = engine_->createObject("AdCard");
    card.setLocalPosition({0, 0.3f, 0});
    // The heading "Consiglio" and the button's "Salta" are painted in the art; only the
    // tip, which changes, is drawn as text.
    card.setSprite(Resources::loadTexture("Png/adCard"), kDrawOrder);
    addText(card, "AdTip1", tip.line1, {0, 0.25f, 0}, 0.32f, kDrawOrder + 2);
    addText(card, "AdTip2", tip.line2, {0, -0.45f, 0}, 0.32f, kDrawOrder + 2);

    Node& skip = card.createChild("Salta");
    skip.setLocalPosition({2.6f, -1.45f, 0});
    skip.setSprite(Resources::loadTexture("Png/skip"), kDrawOrder + 1);
    return card;
}

}  // namespace trevolo
