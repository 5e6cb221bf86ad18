#pragma once
#include "platform/Node.h"

namespace trevolo {

// Ends the app; the menu has it only where the app can end itself (the desktop).
class BtnEsci : public Behaviour {
  public:
    void start() override;
    void onTap();
};

}  // namespace trevolo
