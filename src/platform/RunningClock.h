#pragma once
#include <algorithm>

namespace trevolo {

// The running time of a front end on the real clock: real seconds less the time spent
// paused (a minimised window, a hidden page). It stands still while paused and goes on
// from where it stopped, so no wait is cut short by a pause.
class RunningClock {
  public:
    double at(double realSeconds) const {
        const double upTo = paused_ ? pausedAt_ : realSeconds;
        return std::max(0.0, upTo - pausedTotal_);
    }
    bool paused() const { return paused_; }
    void pause(double realSeconds) {
        if (paused_)
            return;
        paused_ = true;
        pausedAt_ = realSeconds;
    }
    void resume(double realSeconds) {
        if (!paused_)
            return;
        paused_ = false;
        pausedTotal_ += std::max(0.0, realSeconds - pausedAt_);
    }

  private:
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
};

}  // namespace trevolo
