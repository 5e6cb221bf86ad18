#pragma once
#include "cards/Card.h"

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

    static CardValue of(const Card& c);
    // A card that the rules have not placed.
    static CardValue unplaced(int code) {
        CardValue v;
        v.code = code;
        return v;
    }
    // A card without a scene object carrying the value, for the rules.
    Card toCard() const;
};

}  // namespace trevolo
