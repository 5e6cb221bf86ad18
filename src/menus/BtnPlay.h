#pragma once
#include "platform/Node.h"

namespace trevolo {

// Starts the game scene.
class BtnPlay : public Behaviour {
  public:
    void start() override;
    void onTap();
};

}  // namespace trevolo
