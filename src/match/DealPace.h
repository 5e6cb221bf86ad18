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
// turn 2.55 s after the deal starts with two players, 3.85 s with four.
inline constexpr DealPace kFastDealPace{0.25, 0.05, 0.5, 0.5, 0.5};

}  // namespace trevolo
