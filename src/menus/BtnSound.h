#pragma once
#include <string>

#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

// Turns every later sound of the game off and on again.
class BtnSound : public Behaviour {
  public:
    Node* me = nullptr;  // the object whose image changes; own node if unset
    bool isSound = true;
    ImageSheet arrTexture;  // 0 while sound is on, 1 while it is off
    std::string nomeTexture = "Png/suono";

    void start() override;
    void onTap();
};

}  // namespace trevolo
