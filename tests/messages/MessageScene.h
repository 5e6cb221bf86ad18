#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "messages/MgrMessage.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {

// A started scene holding the message manager, wired as the game scene wires it, with the
// hooks recording when they run.
class MessageScene {
  public:
    explicit MessageScene(const HeadlessOptions& options = {}) : app(options) {
        app.engine().registerScene("Game", [this](Engine& e, Node&) {
            banner = &e.createObject("txtMessage");
            banner->setLabel(TextLabel{});
            numberCard = &e.createObject("txtNumberCard");
            numberCard->setLabel(TextLabel{"108"});
            mgr = &e.createObject("MgrMessage").add<MgrMessage>();
            mgr->txtMessage = banner;
            mgr->txtNumberCard = numberCard;
            mgr->onNewMano = [this] { hooks.push_back({"newMano", app.engine().frame()}); };
            mgr->onRewardedAd = [this] { hooks.push_back({"ad", app.engine().frame()}); };
        });
        app.engine().loadScene("Game");
    }

    Engine& engine() { return app.engine(); }
    std::string bannerText() const { return banner->label()->text; }

    HeadlessApp app;
    Node* banner = nullptr;
    Node* numberCard = nullptr;
    MgrMessage* mgr = nullptr;
    std::vector<std::pair<std::string, std::uint64_t>> hooks;  // name, frame
};

}  // namespace trevolo
