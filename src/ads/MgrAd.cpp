/*
 * Runs one advertisement request as a sequence: it polls the service once a second, shows the
 * advertisement when ready, and stores the outcome in the preferences or the log. The class-wide
 * isRun flag keeps a second request from polling alongside the first.
 */
#include "ads/MgrAd.h"

#include <functional>

#include "ads/AdSettings.h"
#include "names/PrefKeys.h"

namespace trevolo {

const std::string MgrAd::NAME_AD = adsettings::kPlacement;
const std::string MgrAd::ID_GAME = adsettings::kGameId;

namespace {

// A request that ends with its scene while still polling must not block the next scene's.
struct RunFlagGuard {
    RunFlagGuard() = default;
    RunFlagGuard(const RunFlagGuard&) = delete;
    RunFlagGuard& operator=(const RunFlagGuard&) = delete;
    // Also runs when the sequence is destroyed while suspended in its wait, where the plain reset
    // at the end is not reached.
    ~RunFlagGuard() { MgrAd::isRun = false; }
};

}  // namespace

void MgrAd::start() {
    engine().log().write("START AD");
    initAd();
}

void MgrAd::initAd() {
    initAd(engine());
}

void MgrAd::initAd(Engine& engine) {
    engine.log().write("INIT AD !!!!!");
    if (AdService* ads = engine.ads())
        ads->initialize(ID_GAME);
}

void MgrAd::ShowRewardedAd() {
    if (isRun || !engine().ads())
        return;
    engine().start(node(), showRewardedAdCore());
}

Sequence MgrAd::showRewardedAdCore() {
    Engine& eng = engine();
    AdService& ads = *eng.ads();
    // The callback holds the engine and not this component, which may be gone by the time the
    // result arrives.
    Engine* target = &eng;
    const std::function<void(AdResult)> resultCallback = [target](AdResult result) {
        onAdResult(*target, result);
    };
    isRun = true;
    const RunFlagGuard clearOnEnd;
    eng.log().write("START");
    // There is no limit on the number of tries.
    while (!ads.isReady(NAME_AD)) {
        eng.log().write("AD KO -------->>>>>>>");
        co_await waitSeconds(1.0);
    }
    eng.log().write("SHOW AD OK -------->>>>>>>");
    ads.show(NAME_AD, resultCallback);
    // Cleared once the advertisement is handed over, not when it ends, so a new request may start
    // polling while it is still on screen.
    isRun = false;
}

void MgrAd::onAdResult(Engine& engine, AdResult result) {
    switch (result) {
        case AdResult::Failed:
            engine.prefs().setInt(prefkeys::kOkShowAD, 0);
            initAd(engine);
            break;
        case AdResult::Skipped:
            engine.log().write("The ad was skipped before reaching the end.");
            break;
        // The viewing time is stamped here alone; a skipped advertisement leaves the earlier one
        // in place.
        case AdResult::Finished:
            engine.log().write("The ad was successfully shown.");
            engine.prefs().setString(prefkeys::kTimeLastView, engine.localDateTime());
            break;
    }
}

}  // namespace trevolo
