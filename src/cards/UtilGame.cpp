#include "cards/UtilGame.h"

namespace trevolo {

namespace {
constexpr int kDeckSize = 54;  // one deck with its two jokers
}

int UtilGame::getRealValCard(int valC) {
    if (valC == 53 || valC == 54 || valC == 107 || valC == 108)
        return 14;
    if (valC >= 55)
        valC -= kDeckSize;
    if (valC >= 40)
        return valC - 39;
    if (valC > 26)
        return valC - 26;
    if (valC > 13)
        return valC - 13;
    return valC;
}

int UtilGame::getSemeCard(int valC) {
    if (valC == 53 || valC == 107)
        return 5;
    if (valC == 54 || valC == 108)
        return 6;
    if (valC >= 55)
        valC -= kDeckSize;
    if (valC > 26)
        return valC >= 40 ? 3 : 2;
    if (valC >= 14)
        return 1;
    return 0;
}

int UtilGame::getDorsoCard(int valC) {
    return valC > kDeckSize ? 1 : 0;
}

int UtilGame::getCodeCard(int valore, int seme, int dorso) {
    if (dorso != 0 && dorso != 1)
        return -1;
    int code = -1;
    if (valore == 14 && (seme == 5 || seme == 6))
        code = seme == 5 ? 53 : 54;
    else if (valore >= 1 && valore <= 13 && seme >= 0 && seme <= 3)
        code = seme * 13 + valore;
    return code == -1 ? -1 : code + dorso * kDeckSize;
}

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
    if (idxOwner == 2 || (idxOwner == 1 && numeroPl == 2))
        return yPlNord;
    return 0;
}

}  // namespace trevolo
