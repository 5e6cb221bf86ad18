#pragma once
#include <map>
#include <vector>

#include "cards/Card.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Node.h"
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
    void onTap();

    // Lays cs as a new column; idxCol must be -1.
    void execAppoggio(const std::vector<Card*>& cs, int idxCol, bool isVertical);
    void execRefreshCol(int idxCol);
    // Makes newCol the card list of column idxCol and moves its cards into place.
    void execAttacco(std::vector<Card*> newCol, int idxCol);

    // The distance between consecutive cards of a column of n cards.
    float cardDistance(int n) const;
    // Up to ten columns stand xStep apart; more share the width of ten, so every column
    // stays left of the buttons and on screen.
    static constexpr int kColumnsAtFullStep = 10;
    float columnStep(int numCol) const;
    float slotX(int idxCol) const { return slotX(idxCol, getNumCol()); }
    float slotX(int idxCol, int numCol) const {
        return xPrimaCol + columnStep(numCol) * static_cast<float>(idxCol);
    }
    float slotY(int i, int n) const { return yPrimaCol - cardDistance(n) * static_cast<float>(i); }

    Image table;  // the background image; only its size is read
    Node* myObj = nullptr;
    SoundClip soundInitTurn;
    TableActions* mgrGame = nullptr;
    Image sud;
    Image nord;
    Image east;
    Image ovest;
    float widthTb = 0;
    float heightTb = 0;
    Node* activePl = nullptr;
    float xPrimaCol = -7.76f;
    float yPrimaCol = 3.31f;
    float xStep = 1.6f;
    float yStep = 0.83f;
    int whCurr = 0;
    std::map<int, std::vector<Card*>> colAppo;

  private:
    void placeInColumn(Card& c, int idxCol, int i);
};

}  // namespace trevolo
