#pragma once
#include <string>

#include "platform/AdService.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace trevolo {

// Requests a rewarded advertisement when asked, waits until the service has one ready,
// hands it over and records the outcome. Watching it grants nothing.
class MgrAd : public Behaviour {
  public:
    // Class-wide: kept across scenes for the whole run of the app.
    static const std::string NAME_AD;
    static constexpr float MIN_SHOW = 5.0f;
    static const std::string ID_GAME;
    static inline bool isRun = false;  // a request is polling

    void start() override;
    void initAd();
    // Dropped while another request polls, and when there is no service.
    void ShowRewardedAd();
    Sequence showRewardedAdCore();
    // What the service reports; it needs only the engine, so it is safe after the scene.
    static void onAdResult(Engine& engine, AdResult result);

  private:
    static void initAd(Engine& engine);
};

}  // namespace trevolo
