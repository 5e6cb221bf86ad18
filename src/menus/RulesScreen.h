#pragma once
#include <functional>

#include "platform/Node.h"

namespace trevolo {

// How to play, drawn over whatever scene is showing: the deck, the melds with card
// pictures, the jokers, the opening, a turn and how a deal is won, in the game's language
// (a button on the screen switches the whole game's, kept under "rulesLang").
// Scrolls by drag and wheel. While it is open the game underneath is paused.
class RulesScreen : public Behaviour {
  public:
    // Opens the screen at the top of the current scene; null when one is already open.
    static RulesScreen* open(Engine& engine);
    static RulesScreen* find(Engine& engine);

    void start() override;
    // Back to where the player was; the game goes on from where it stood.
    void close();
    void toggleLanguage();
    void scrollBy(float units);

    bool english() const { return english_; }
    float scrollOffset() const { return offset_; }
    float maxScroll() const { return maxScroll_; }

  private:
    void build();
    void place();

    bool english_ = false;
    bool openedEnglish_ = false;
    bool closed_ = false;
    float offset_ = 0;
    float maxScroll_ = 0;
    Node* content_ = nullptr;
    Node* header_ = nullptr;
};

}  // namespace trevolo
