#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "resources/Texts.h"

namespace trevolo {

class Card;
class MgrGame;

// What the hint suggests to the human on its turn, worked out with the computer's own
// judgement: before the draw, the stock or (once opened) the discard pile's top card the
// computer would take; after it, the melds the computer's search would lay, else (once
// opened) the first card that attaches, else the card the computer's discard score throws.
struct Hint {
    enum class Kind { None, Draw, Take, LayDown, Attach, Discard };
    Kind kind = Kind::None;
    std::vector<Card*> cards;  // the cards pointed at; for Take the pile's top card
    int column = -1;           // Attach: the column the card fits
    int points = 0;            // LayDown: the melds' points
    bool winsJoker = false;    // Attach: the card takes a joker back from that column

    static const char* kindName(Kind kind);
};

// The hint for the human seat now; None outside its turn. Reads the match and writes
// nothing: no card's selection, place or order values change.
Hint findHint(MgrGame& mgr);

// Shows the hint: a glowing frame round each card it points at (or the stock), and round
// the column an attach goes to, and a line of words; both go as soon as the hand, the turn or the
// table changes. Never plays.
class HintAdvisor : public Behaviour {
  public:
    MgrGame* mgrGame = nullptr;  // set in the scene
    Node* txtHint = nullptr;     // set in the scene: the line of words
    float wordsWidth = 0;        // the words stand no wider, smaller when need be (0: any)

    void start() override;
    void showHint();
    // Whether the player has asked for a hint in this scene, and the one on show.
    bool used() const { return used_; }
    const Hint& current() const { return current_; }
    bool showing() const { return !frames_.empty() || current_.kind != Hint::Kind::None; }

    static std::string words(const Hint& hint, Language language = Language::Italian);

  private:
    std::string situation() const;
    void showWords(const std::string& words);
    void ringColumn(int column);
    void clear();

    bool used_ = false;
    Hint current_;
    std::string shownIn_;
    struct Frame {
        Node* node;
        std::shared_ptr<bool> alive;
    };
    std::vector<Frame> frames_;
    float wordsCap_ = 0;
};

}  // namespace trevolo
