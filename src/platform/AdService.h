#pragma once
#include <functional>
#include <string>

namespace trevolo {

enum class AdResult { Failed, Skipped, Finished };

// A rewarded-video advertising service. Results are reported on the main thread.
class AdService {
  public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& gameId) = 0;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

}  // namespace trevolo
