#pragma once
#include <string>

#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

// The player-count selector: shows which of its two buttons is chosen and stores the
// choice under "numPlayer".
class SelectPlayer : public Behaviour {
  public:
    Node* btn2 = nullptr;  // set in the scene
    Node* btn4 = nullptr;  // set in the scene
    ImageSheet arrTexture2;
    std::string nomeTexture2 = "Png/2pl";
    ImageSheet arrTexture4;
    std::string nomeTexture4 = "Png/4pl";

    void start() override;
    // Any count other than 2 means four players.
    void clickPlayer(int pl);

  private:
    void loadSheets();
};

}  // namespace trevolo
