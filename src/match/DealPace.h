#pragma once

namespace trevolo {

// The waits of the deal, in seconds: before the first card, between cards, after the last
// card, after turning up the first discard, and after the first turn has begun.
struct DealPace {
    double start;
    double perCard;
    double afterLast;
    double afterDiscard;
    double end;
};

inline constexpr DealPace kDealPace{0.5, 0.6, 1.0, 1.0, 1.0};
// The fast deal chosen in the menu: the same cards in the same order and flights, the first
// turn within 3.5 s even with four players.
inline constexpr DealPace kFastDealPace{0.25, 0.04, 0.5, 0.5, 0.5};

}  // namespace trevolo
