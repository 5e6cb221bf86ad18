#pragma once
#include <functional>
#include <memory>

#include "platform/Node.h"

namespace trevolo {

// "Back" during a deal asks first: a small card "Lasciare la partita?" with "Sì", which
// leaves as the home button does, and "No", which closes it (as "back" again does). While
// it is up the table beneath takes no taps; the game itself goes on.
class ConfirmLeave : public Behaviour {
  public:
    std::function<void()> leave;  // set in the scene: the match manager's clickHome()

    void start() override;
    void ask();
    void close();
    bool isOpen() const { return cardAlive_ && *cardAlive_; }

    // Above the advertisement card (500) and the banner (400).
    static constexpr int kDrawOrder = 600;

  private:
    Node* card_ = nullptr;  // a child of this object while the question is up
    std::shared_ptr<bool> cardAlive_;
};

}  // namespace trevolo
