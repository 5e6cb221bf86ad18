#pragma once
#include "platform/Node.h"

namespace trevolo {

class SelectPlayer;

// The menu controller: opens the menu on the stored player count, two when none is valid.
class MainMenu : public Behaviour {
  public:
    SelectPlayer* sel = nullptr;  // set in the scene

    void start() override;
};

}  // namespace trevolo
