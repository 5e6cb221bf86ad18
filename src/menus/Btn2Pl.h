#pragma once
#include <string>

#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

class SelectPlayer;

// Chooses a two-player match.
class Btn2Pl : public Behaviour {
  public:
    SelectPlayer* sel = nullptr;  // set in the scene
    ImageSheet arrTexture;        // loaded; the selector decides what is shown
    std::string nomeTexture = "Png/2pl";

    void start() override;
    void onTap();
};

}  // namespace trevolo
