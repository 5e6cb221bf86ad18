#pragma once
#include <functional>
#include <string>

#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

// Toggles the human's hand between suit order and rank order.
class BtnOrdina : public Behaviour {
  public:
    Node* me = nullptr;                      // the object whose image changes; own node if unset
    std::function<void()> clickOrdinaCarte;  // set in the scene: the match manager's re-sort
    bool isSeme = true;
    ImageSheet arrTexture;  // 0 while by suit, 1 while by rank
    std::string nomeTexture = "Png/ordinamento";

    void start() override;
    void onTap();
};

}  // namespace trevolo
