#include "rules/CardValue.h"

#include <algorithm>

#include "cards/UtilGame.h"

namespace trevolo {

Card CardValue::toCard() const {
    Card c = Card::fromCode(code);
    placeOn(c);
    return c;
}

}  // namespace trevolo
