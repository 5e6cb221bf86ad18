#pragma once
// The points a seat takes from a deal in a points match ("Partita a 101"): what the cards
// left in its hand cost. Pure functions of card codes; the match decides when they apply.
#include <array>
#include <vector>

namespace trevolo::points {

inline constexpr int kJoker = 25;
inline constexpr int kAce = 11;
inline constexpr int kCourt = 10;
// A seat that never opened pays this whatever it holds.
inline constexpr int kNotOpened = 100;

// What one card left in a hand costs: a joker 25, an ace 11, a king, queen or jack 10, any
// other card its number. A code that names no card costs nothing.
int cardPenalty(int code);
// What a hand left at the end of a deal costs its seat.
int handPenalty(const std::vector<int>& hand, bool opened);

// A seat's hand and flag as the deal left them.
struct SeatAtEnd {
    bool playing = false;
    bool opened = false;
    std::vector<int> hand;
};

// Each seat's points of the deal: every playing seat but the winner pays its hand; with no
// winner (-1, the stock ran out) every playing seat pays. Seats not playing take 0.
std::array<int, 4> dealPoints(const std::array<SeatAtEnd, 4>& seats, int winner);

}  // namespace trevolo::points
