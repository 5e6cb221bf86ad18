#pragma once
#include <algorithm>

namespace trevolo {

// The game's running time on a page: real time that stands still while the game is paused
// (a hidden or frozen page, a phone held upright, art still on its way), so every wait
// resumes with exactly the time it had left. Pure arithmetic on milliseconds of a steady
// clock; it starts paused, at 0.
class PausableClock {
  public:
    // Running seconds at the real instant `milliseconds`.
    double secondsAt(double milliseconds) const {
        if (paused_)
            return base_;
        return base_ + std::max(0.0, milliseconds - since_) / 1000.0;
    }
    bool paused() const { return paused_; }
    void pause(double milliseconds) {
        if (paused_)
            return;
        base_ = secondsAt(milliseconds);
        paused_ = true;
    }
    void resume(double milliseconds) {
        if (!paused_)
            return;
        since_ = milliseconds;
        paused_ = false;
    }

    // Leaves the stretch between two real instants out of the running time: a page the
    // browser froze without a word runs no script, so its next callback comes late.
    void skip(double fromMilliseconds, double toMilliseconds) {
        if (paused_ || toMilliseconds <= fromMilliseconds)
            return;
        pause(fromMilliseconds);
        resume(toMilliseconds);
    }

  private:
    double base_ = 0;
    double since_ = 0;
    bool paused_ = true;
};

}  // namespace trevolo
