#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/AdService.h"

namespace trevolo {

class Engine;
class Node;

// The advertising service of the desktop and web builds: a card with a playing tip and a
// "Salta" button over the game for a few seconds. Taps elsewhere go on reaching the game.
class HouseAdService : public AdService {
  public:
    static constexpr double kShowSeconds = 5.0;
    static constexpr int kDrawOrder = 500;  // above the summary panels and digits

    // The engine is made after its services, so it is attached afterwards.
    void attach(Engine& engine) { engine_ = &engine; }

    void initialize(const std::string& gameId) override;
    bool isReady(const std::string& placement) override;
    void show(const std::string& placement, std::function<void(AdResult)> onResult) override;

    bool isShowing() const { return cardAlive_ && *cardAlive_; }

  private:
    Node& buildCard();

    Engine* engine_ = nullptr;
    bool initialized_ = false;
    std::shared_ptr<bool> cardAlive_;
    int nextTip_ = 0;
};

}  // namespace trevolo
