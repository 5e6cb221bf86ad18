#pragma once
#include "platform/Node.h"

namespace trevolo {

// The statistics of both table sizes at any time, on the summary's own panels, with a
// reset of both files that asks first. Opens over the menu.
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

  private:
    void build();

    Node* question_ = nullptr;
    bool closed_ = false;
};

}  // namespace trevolo
