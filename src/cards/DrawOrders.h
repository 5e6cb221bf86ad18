#pragma once

namespace trevolo {

// Draw orders of everything that lies on the felt, in bands that never overlap, so what a
// finger sees on top is what it taps. Buttons, panels, texts and the advertisement lie
// above all of them (200 and up).
namespace drawOrder {

inline constexpr int kStock = 9;
// The computer seats' hands and the table columns: one order a card, from the top or left.
inline constexpr int kCardBase = 10;
// A joker's suit marker: above every column card, so the next card never hides it; on a
// joker in the human's hand, just above the two cards after the joker.
inline constexpr int kJokerMarker = 49;
// The discard pile, bottom first: the order follows the place in the pile, never the count
// of discards, so a long game never lifts the pile over the cards that move.
inline constexpr int kPileBase = 50;
inline constexpr int kPileSpan = 90;
// The human's hand lies above the pile and the stock: a card that stands out of the hand
// is never covered by them.
inline constexpr int kHumanHandBase = 140;
inline constexpr int kHumanHandSpan = 30;
// A card in flight is drawn above every card that rests.
inline constexpr int kFlyingBase = 170;
inline constexpr int kFlyingSpan = 30;

inline int pile(int place) {
    return kPileBase + (place < kPileSpan - 1 ? place : kPileSpan - 1);
}
inline int humanHand(int index) {
    return kHumanHandBase + (index < kHumanHandSpan - 1 ? index : kHumanHandSpan - 1);
}
// While it flies a card keeps its place among the other flying cards: a column flies in
// with its lower cards over the upper ones, and a card bound for the pile over them all.
inline int flying(int resting) {
    int rank = resting - kCardBase;
    if (resting >= kHumanHandBase)
        rank = resting - kHumanHandBase;
    else if (resting >= kPileBase)
        rank = kFlyingSpan - 1;
    rank = rank < 0 ? 0 : (rank > kFlyingSpan - 1 ? kFlyingSpan - 1 : rank);
    return kFlyingBase + rank;
}

}  // namespace drawOrder
}  // namespace trevolo
