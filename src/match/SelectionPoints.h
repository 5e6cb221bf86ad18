#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "resources/Texts.h"

namespace trevolo {

class Card;
class DeckPl;
class Giocatore;
class MgrGame;

// A small label beside the human's hand: what the selected cards are worth as melds, so
// that a refused opening explains itself. It reads the same split the table routine would
// lay, without writing anything into the cards. Empty when fewer than two cards are
// selected or they make no melds.
class SelectionPoints : public Behaviour {
  public:
    MgrGame* mgrGame = nullptr;  // set in the scene

    // "23 punti", or "apertura: 45 punti" for a seat that has not opened and reaches the
    // opening; empty when the cards split into no melds.
    static std::string describe(const std::vector<Card*>& selected, bool opened,
                                Language language = Language::Italian);

    void start() override;

  private:
    // Every frame: cheap while nothing has moved, the rest apart.
    void refresh();
    void lookAgain(const Giocatore& human);
    // Nothing the label reads has moved since the last look: no card's selection changed
    // and the hand holds the same cards in the same order.
    bool untouched(const Giocatore& human) const;
    void noteLook(const Giocatore& human);
    bool unchanged(const Giocatore& human) const;
    std::vector<const Card*> last_;
    bool lastOpened_ = false;
    std::uint64_t selectionChangesSeen_ = 0;
    const DeckPl* handSeen_ = nullptr;
    std::uint64_t handChangesSeen_ = 0;
    bool looked_ = false;
};

}  // namespace trevolo
