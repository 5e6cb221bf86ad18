#pragma once
#include <functional>

#include "platform/Node.h"

namespace trevolo {

// Leaves the game for the menu through the match manager.
class BtnHome : public Behaviour {
  public:
    std::function<void()> clickHome;  // set in the scene: the match manager's clickHome()

    void start() override;
    void onTap();
};

}  // namespace trevolo
