#include "rules/CardValue.h"

#include <algorithm>

#include "cards/UtilGame.h"

namespace trevolo {

Card CardValue::toCard() const {
    Card c = Card::fromCode(code);
    c.valoreOrd = valoreOrd;
    c.mySemeOrder = mySemeOrder;
    c.valoreOrdFreez = valoreOrdFreez;
    c.mySemeOrderFreez = mySemeOrderFreez;
    c.isJollyTris = isJollyTris;
    return c;
}

}  // namespace trevolo
