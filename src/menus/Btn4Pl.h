#pragma once
#include "platform/Node.h"

namespace trevolo {

class SelectPlayer;

// Chooses a four-player match.
class Btn4Pl : public Behaviour {
  public:
    SelectPlayer* sel = nullptr;  // set in the scene

    void start() override;
    void onTap();
};

}  // namespace trevolo
