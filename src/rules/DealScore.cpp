/*
 * Prices cards by code, adds them up for a hand, and charges each playing seat other than the
 * winner.
 */
#include "rules/DealScore.h"

#include "cards/UtilGame.h"

namespace trevolo::points {

int cardPenalty(int code) {
    if (code < 1 || code > UtilGame::NUM_CARDS)
        return 0;
    const int rank = UtilGame::getRealValCard(code);
    // Tested before the court cards, since 14 would also pass rank >= 11.
    if (rank == 14)
        return kJoker;
    if (rank == 1)
        return kAce;
    if (rank >= 11)
        return kCourt;
    return rank;
}

int handPenalty(const std::vector<int>& hand, bool opened) {
    if (!opened)
        return kNotOpened;
    int sum = 0;
    // A joker, an ace and a 7 cost 25 + 11 + 7 = 43.
    for (int code : hand)
        sum += cardPenalty(code);
    return sum;
}

std::array<int, 4> dealPoints(const std::array<SeatAtEnd, 4>& seats, int winner) {
    std::array<int, 4> out{};
    for (int s = 0; s < 4; ++s) {
        const SeatAtEnd& seat = seats[std::size_t(s)];
        if (seat.playing && s != winner)
            out[std::size_t(s)] = handPenalty(seat.hand, seat.opened);
    }
    return out;
}

}  // namespace trevolo::points
