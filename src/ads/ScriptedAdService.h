#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdService.h"

namespace trevolo {

// A test double: readiness is set by the test, calls are recorded, and the result of the
// last advertisement shown is reported when the test says so.
class ScriptedAdService : public AdService {
  public:
    void initialize(const std::string& gameId) override {
        initializedWith.push_back(gameId);
        calls.push_back("initialize");
    }
    bool isReady(const std::string& placement) override {
        readyAsked.push_back(placement);
        calls.push_back("isReady");
        return ready;
    }
    void show(const std::string& placement, std::function<void(AdResult)> onResult) override {
        shown.push_back(placement);
        calls.push_back("show");
        pending_ = std::move(onResult);
    }

    // Reports the result of the advertisement being shown; false when none is.
    bool report(AdResult result) {
        if (!pending_)
            return false;
        auto callback = std::exchange(pending_, {});
        callback(result);
        return true;
    }

    bool ready = false;
    std::vector<std::string> initializedWith;
    std::vector<std::string> readyAsked;
    std::vector<std::string> shown;
    std::vector<std::string> calls;  // every call above, in order

  private:
    std::function<void(AdResult)> pending_;
};

}  // namespace trevolo
