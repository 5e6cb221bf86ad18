#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "cards/MatchActions.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace trevolo {

class DeckPl;

// One physical card. On screen it is a behaviour of its scene object (`myObj`); the rules
// and the command-line tools also use cards made without a scene object.
class Card : public Behaviour {
  public:
    static constexpr int VAL_JOLLY = 14;

    Card() = default;
    // A card with only its identity, for the rules: no object, no image.
    Card(int valore, int seme, int dorso) : valore(valore), seme(seme), dorso(dorso) {}
    static Card fromCode(int code);

    void start() override;

    void initCard(int myOrder, int myValore, int mySeme, int myDorso, float myScala, int orient,
                  bool isSel, bool isVisible, MatchActions* mgr);

    int getMyValore() const { return valore; }
    int getMySeme() const { return seme; }
    int getMyDorso() const { return dorso; }
    void setValoreOrd(int val, int semeOrd) {
        valoreOrd = val;
        mySemeOrder = semeOrd;
    }
    int getValoreOrd() const { return valoreOrd; }
    int getMyValoreOrd() const { return valoreOrd == -1 ? valore : valoreOrd; }
    int getMySemeOrder() const { return mySemeOrder; }
    void setValoreOrdFreez();
    int getValoreOrdFreez() const { return valoreOrdFreez; }
    int getMyValoreOrdFreez() const { return valoreOrdFreez == -1 ? valore : valoreOrdFreez; }
    bool isJollyUse() const { return valoreOrdFreez != -1; }
    void setIsJollyTris(bool val) { isJollyTris = val; }

    void setMyCol(int idxCol) { myIdxColApp = idxCol; }
    int getMyCol() const { return myIdxColApp; }
    void setDiscard(bool dis) { discard = dis; }
    void setOrienta(int orient) { orientamento = orient; }
    void setIsSelect(bool sel) { isSelection = sel; }
    bool isSelect() const { return selection; }
    void setSelect();
    void setNoSelect() { unselect(); }
    // Goes up whenever any card is selected or unselected: a reader that finds the same
    // number twice knows that no card's selection changed in between.
    static std::uint64_t selectionChanges() {
        return selectionChanges_.load(std::memory_order_relaxed);
    }
    float getMywidth() const { return cardTx.width(); }
    float getMyheight() const { return cardTx.height(); }
    void setSemeJollyTris();
    void onTap();

    // Display and motion; all of them do nothing on a card without a scene object.
    void positionCard(float x, float y);
    // The same place, a selected card standing out of it as a tap left it.
    void positionKeepingSelection(float x, float y);
    void ruotateCard(float degrees = 7.0f);
    void setVertical();
    // Turns the card back to upright, undoing any whole turns it was given.
    void setUpright();
    // The order the card rests at; while it flies it is drawn above every resting card.
    void setSortingOrder(int order);
    int getSortingOrder() const { return restingOrder_; }
    bool isFlying() const { return flights_ > 0; }
    void setVisible(bool visible);
    void removeMe();
    void playSound();

    // Flights, one step per frame, owned by the card: they end with its object.
    void moveCard(float xEnd, float yEnd, bool ruota = false);
    void moveCard(float xStart, float yStart, float xEnd, float yEnd, bool ruota);
    void addCardDeck(float xEnd, float yEnd, DeckPl* deck);
    void addCardDeck(float xEnd, float yEnd, bool ruota, DeckPl* deck);
    void addCardDeck(float xStart, float yStart, float xEnd, float yEnd, bool ruota, DeckPl* deck);
    // From the card's current position.
    Sequence moveCardCore(float x, float y, DeckPl* deck);
    Sequence moveCardCore(float xStart, float yStart, float xEnd, float yEnd, bool ruota,
                          DeckPl* deck);
    // The y of the line through the two points at x = xCurr; xEnd must differ from xStart.
    static float getNextY(float xCurr, float xStart, float yStart, float xEnd, float yEnd);

    SoundClip soundCard{"card"};
    int valore = -1;
    int seme = -1;
    int dorso = -1;
    int orderC = -1;
    float scala = -1.0f;
    bool isSelection = false;
    // Changed only through setSelect, setNoSelect and positionCard, which count the change.
    bool selection = false;
    bool discard = false;
    int orientamento = -1;
    MatchActions* mgrGame = nullptr;
    Node* myObj = nullptr;
    Node* myObjSeme = nullptr;
    Image cardTx;
    Image dorsoTx;
    int myIdxColApp = -1;
    int valoreOrd = -1;
    int mySemeOrder = -1;
    int valoreOrdFreez = -1;
    int mySemeOrderFreez = -1;
    bool isJollyTris = false;

  private:
    // How far, and which way, a selected card stands out of its seat's hand.
    Vec2 raise(float d) const;
    static void noteSelectionChange() { selectionChanges_.fetch_add(1, std::memory_order_relaxed); }
    void unselect() {
        if (!selection)
            return;
        selection = false;
        noteSelectionChange();
    }
    static inline std::atomic<std::uint64_t> selectionChanges_{0};

    // A move on the table replaces the card's running move on the table, so a column laid
    // out again mid-flight ends where the latest layout puts it. Moves into a hand are
    // never replaced.
    std::uint64_t tableFlight_ = 0;
    int restingOrder_ = 0;
    int flights_ = 0;

    // Counts a running flight for as long as its sequence lives.
    class FlightLift {
      public:
        FlightLift(Card* card, bool onScene);
        ~FlightLift();
        FlightLift(const FlightLift&) = delete;
        FlightLift& operator=(const FlightLift&) = delete;

      private:
        Card* card_;
        Handle<Card> handle_;
        bool onScene_;
    };

    void applyDrawOrder();

    void startFlight(float xStart, float yStart, float xEnd, float yEnd, bool ruota, DeckPl* deck);
    void arrive(float xEnd, float yEnd, DeckPl* deck);
    void destroyMarker();
    Image faceImage(bool visible) const;
};

}  // namespace trevolo
