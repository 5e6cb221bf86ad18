#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "cards/Card.h"
#include "platform/Node.h"

namespace trevolo {

// A seat's hand: its cards in screen order, laid out in a row or a column from the origin.
class DeckPl : public Behaviour {
  public:
    void intDeck(float x, float y, int orient);
    // Appends c (when given) and lays the whole hand out again.
    void addCard(Card* c = nullptr);
    void reSort();
    // 1 by rank, 2 by suit; any other value only lays the hand out.
    void reSort(int tipoOrder);
    int getNunCardDeck() const { return static_cast<int>(myDeck.size()); }
    std::vector<Card*>& getAllCards() { return myDeck; }
    std::vector<Card*> getCardSel() const;
    void removeCardSel();
    // Cards are matched by rank, suit code and back design, never by object.
    void removeCard(const Card* c);
    void removeCardGio(const std::vector<Card*>& cs);
    // Removes and destroys every card.
    void resetDeck();

    // While it lives, a card is on its way to this hand and counts as held: a seat whose
    // only cards are still flying in has not gone out.
    class Arrival {
      public:
        explicit Arrival(DeckPl* deck);
        ~Arrival();
        Arrival(const Arrival&) = delete;
        Arrival& operator=(const Arrival&) = delete;

      private:
        DeckPl* deck_;
        bool onScene_;
        Handle<DeckPl> handle_;
    };
    bool hasCardsArriving() const { return numCardsArriving_ > 0; }

    static int sortByValore(const Card* c, const Card* c1);
    static int sortBySeme(const Card* c, const Card* c1);

    // Told after every change of the hand's cards (a seat label shows their number).
    std::function<void()> onChange;
    // Told when a card joins the hand, before the hand is laid out again.
    std::function<void(const Card&)> onCardJoined;
    // Goes up with every change of the hand's cards or of their order.
    std::uint64_t changes() const { return changes_; }

    // Each card that joins is put in its place by the stored sort order ("tipoOrder").
    bool sortOnArrival = false;

    // The longest distance from the first card's centre to the last's that the screen has
    // room for (a narrow screen's own layout); 0: the steps alone decide.
    float room = 0;

    float xPl = 0;
    float yPl = 0;
    int orientamento = -1;
    std::vector<Card*> myDeck;

  private:
    float stepFor(int n) const;
    float layoutStepFor(int n) const;
    void sortBy(int tipoOrder);
    void layOut(Card* added, bool keepSelection);
    void changed() {
        ++changes_;
        if (onChange)
            onChange();
    }

    int numCardsArriving_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace trevolo
