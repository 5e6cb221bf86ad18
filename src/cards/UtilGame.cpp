/*
 * Picks the coordinate of a seat's table edge and gives 0 where no edge applies.
 */
#include "cards/UtilGame.h"

namespace trevolo {

float UtilGame::getXEnd4Pl(int idxOwner, int numeroPl, float xPlOvest, float xPlEast) {
    if (idxOwner == 1 && numeroPl == 4)
        return xPlOvest;
    if (idxOwner == 3)
        return xPlEast;
    return 0;
}

float UtilGame::getYEnd4Pl(int idxOwner, int numeroPl, float yPlSud, float yPlNord) {
    if (idxOwner == 0)
        return yPlSud;
    // With two players, seat 1 takes the north edge, and getXEnd4Pl gives it 0.
    if (idxOwner == 2 || (idxOwner == 1 && numeroPl == 2))
        return yPlNord;
    return 0;
}

}  // namespace trevolo
