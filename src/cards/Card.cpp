#include "cards/Card.h"

namespace trevolo {

Card Card::fromCode(int /*code*/) {
    return Card{};
}

void Card::setValoreOrdFreez() {
    if (valore != VAL_JOLLY && valore != 1)
        return;
    valoreOrdFreez = valoreOrd;
    mySemeOrderFreez = mySemeOrder;
    if (mySemeOrder == -1)
        isJollyTris = false;
}

}  // namespace trevolo
