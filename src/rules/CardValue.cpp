#include "rules/CardValue.h"

#include <algorithm>

#include "cards/UtilGame.h"

namespace trevolo {

CardValue CardValue::of(const Card& c) {
    CardValue v;
    v.code = std::max(0, UtilGame::getCodeCard(c.valore, c.seme, c.dorso));
    v.valoreOrd = c.valoreOrd;
    v.mySemeOrder = c.mySemeOrder;
    v.valoreOrdFreez = c.valoreOrdFreez;
    v.mySemeOrderFreez = c.mySemeOrderFreez;
    v.isJollyTris = c.isJollyTris;
    return v;
}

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
