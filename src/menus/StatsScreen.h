#pragma once
#include "platform/Node.h"

namespace trevolo {

// The statistics of both table sizes at any time, on the summary's own panels, with the
// human's two records beneath each and a reset of both files that asks first. Opens over
// the menu, fitted to the screen's height; scrolls by drag and wheel where it cannot fit.
class StatsScreen : public Behaviour {
  public:
    static StatsScreen* open(Engine& engine);
    static StatsScreen* find(Engine& engine);

    void start() override;
    void close();
    // The question first; resetNow() clears every count and record of both sizes.
    void askReset();
    void resetNow();
    void cancelReset();
    bool asking() const { return question_ != nullptr; }
    void scrollBy(float units);
    float maxScroll() const { return maxScroll_; }

  private:
    void build();
    void place();

    Node* question_ = nullptr;
    Node* content_ = nullptr;
    float offset_ = 0;
    float maxScroll_ = 0;
    bool closed_ = false;
};

}  // namespace trevolo
