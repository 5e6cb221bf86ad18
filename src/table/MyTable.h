#pragma once
#include <functional>
#include <map>
#include <vector>

#include "cards/Card.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "resources/TableView.h"
#include "table/TableActions.h"

namespace trevolo {

// The table under all cards: the melds laid down, one per column, and the band along the
// edge of the seat whose turn it is. It judges nothing; its callers do.
class MyTable : public Behaviour {
  public:
    void start() override;
    void initComponebtTable();

    std::map<int, std::vector<Card*>>& getAllCol() { return colAppo; }
    // The stored list itself, not a copy.
    std::vector<Card*>& getColApp(int idxCol) { return colAppo.at(idxCol); }
    int getNumCol() const { return static_cast<int>(colAppo.size()); }

    void reset();
    void playSound();
    void setPlayActive(int idxPl, bool isAutomatic);
    // Lays the turn band along the view's edge again (the window changed shape).
    void fitBandToView();
    // The seat the turn indicator shows, -1 for none.
    int activeSeat() const { return activeSeat_; }
    void onTap();

    // Lays cs as a new column; idxCol must be -1.
    void execAppoggio(const std::vector<Card*>& cs, int idxCol, bool isVertical);
    void execRefreshCol(int idxCol);
    // The columns laid out at once, each card at its place and given no flight (a match
    // shown at rest). The cards keep the places they already carry.
    void showColumns(const std::vector<std::vector<Card*>>& columns);
    // Makes newCol the card list of column idxCol and moves its cards into place.
    void execAttacco(std::vector<Card*> newCol, int idxCol);

    // The distance between consecutive cards of a column of n cards.
    float cardDistance(int n) const;
    // The distance a column of n cards at x uses: cardDistance(n), or closer when the
    // column would reach down over the human's hand or onto the pile and the stock.
    float columnDistance(int n, float x) const;
    // Up to ten columns stand xStep apart; more, or a right edge further in, make them
    // share the room up to xColumnRight, so every column stays on screen and tappable.
    static constexpr int kColumnsAtFullStep = 10;
    float columnStep(int numCol) const;
    float slotX(int idxCol) const { return slotX(idxCol, getNumCol()); }
    float slotX(int idxCol, int numCol) const {
        return xPrimaCol + columnStep(numCol) * static_cast<float>(idxCol);
    }
    float slotY(int i, int n, float x) const {
        return yPrimaCol - columnDistance(n, x) * static_cast<float>(i);
    }

    // Where the columns must stop, set by the scene from the places of the hand, the pile,
    // the stock and the buttons: the lowest edge over the human's hand (a raised card
    // included), the right edge, and the part of the width over the pile and the stock
    // with the lowest edge there. A negative xColumnRight means ten full steps.
    float yColumnBottom = -2.72f;
    float xColumnRight = -1;
    float xPileLeft = 1e9f;
    float xPileRight = 1e9f;
    float yPileTop = 0;

    Image table;  // the background image; only its size is read
    Node* myObj = nullptr;
    SoundClip soundInitTurn;
    TableActions* mgrGame = nullptr;
    // Told which seat's band is shown, after every change (-1: none).
    std::function<void(int)> onActiveSeat;
    Image sud;
    Image nord;
    Image east;
    Image ovest;
    float widthTb = 0;
    float heightTb = 0;
    Node* activePl = nullptr;
    int activeSeat_ = -1;
    float xPrimaCol = -7.76f;
    float yPrimaCol = 3.31f;
    float xStep = 1.6f;
    float yStep = 0.83f;
    int whCurr = 0;
    std::map<int, std::vector<Card*>> colAppo;

  private:
    struct Band {
        const Image* image = nullptr;
        PixelRect rect{0, 0, 0, 0};
        Vec3 position{0, 0, 0};
        Vec2 scale{1, 1};
    };
    void placeBand();
    Band band_;  // the shown band at its table place
    void placeInColumn(Card& c, int idxCol, int i);
};

}  // namespace trevolo
