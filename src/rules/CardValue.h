#pragma once
#include <algorithm>

#include "cards/Card.h"
#include "cards/UtilGame.h"

namespace trevolo {

// A card as a plain value: its code (1..108) and the places the rules gave it on the table.
// Copying a match copies these; nothing in them points at a scene object.
struct CardValue {
    int code = 0;
    int valoreOrd = -1;
    int mySemeOrder = -1;
    int valoreOrdFreez = -1;
    int mySemeOrderFreez = -1;
    bool isJollyTris = false;

    bool operator==(const CardValue&) const = default;

    static CardValue of(const Card& c) {
        CardValue v;
        v.code = std::max(0, UtilGame::getCodeCard(c.valore, c.seme, c.dorso));
        v.valoreOrd = c.valoreOrd;
        v.mySemeOrder = c.mySemeOrder;
        v.valoreOrdFreez = c.valoreOrdFreez;
        v.mySemeOrderFreez = c.mySemeOrderFreez;
        v.isJollyTris = c.isJollyTris;
        return v;
    }
    // A card that the rules have not placed.
    static CardValue unplaced(int code) {
        CardValue v;
        v.code = code;
        return v;
    }
    // A card without a scene object carrying the value, for the rules.
    Card toCard() const;
    // Gives the card the places of this value: the card shows what the rules decided.
    void placeOn(Card& c) const {
        c.valoreOrd = valoreOrd;
        c.mySemeOrder = mySemeOrder;
        c.valoreOrdFreez = valoreOrdFreez;
        c.mySemeOrderFreez = mySemeOrderFreez;
        c.isJollyTris = isJollyTris;
    }
};

}  // namespace trevolo
