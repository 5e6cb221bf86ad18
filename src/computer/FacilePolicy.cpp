#include "computer/FacilePolicy.h"

#include <algorithm>
#include <cstdlib>

#include "cards/UtilGame.h"
#include "computer/HandAnalysis.h"
#include "rules/Trevolo.h"

namespace trevolo::facile {

namespace {

constexpr int kJolly = Card::VAL_JOLLY;

int rankOf(int code) {
    return UtilGame::getRealValCard(code);
}

int suitOf(int code) {
    return UtilGame::getSemeCard(code);
}

// The cards of the hand that would make a meld with this one: another suit of its rank, or
// its suit one rank away (the ace beside the two and the king).
int neighbours(const std::vector<int>& hand, std::size_t at) {
    const int rank = rankOf(hand[at]);
    const int suit = suitOf(hand[at]);
    int count = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const int r = rankOf(hand[i]);
        if (i == at || r == kJolly)
            continue;
        const int gap = std::abs(r - rank);
        if ((r == rank && suitOf(hand[i]) != suit) ||
            (suitOf(hand[i]) == suit && (gap == 1 || gap == 12)))
            ++count;
    }
    return count;
}

}  // namespace

std::vector<std::vector<int>> meldsToLay(const Observation& obs) {
    if (!obs.drawn)
        return {};
    return Trevolo::findCombinazionaAuto(obs.hand, !obs.opened);
}

int cardToAttach(const Observation& obs) {
    if (!obs.drawn || !obs.opened || obs.hand.size() < 2 || obs.table.empty())
        return -1;
    const esperto::Board board(obs);
    for (Card* c : board.hand) {
        if (c->valore != kJolly && board.firstFit(c) != -1)
            return esperto::codeOf(*c);
    }
    return -1;
}

int cardToDiscard(const Observation& obs) {
    if (obs.hand.empty())
        return -1;
    const int taken = obs.takenThisTurn();
    int best = -1;
    int bestNeighbours = 0;
    for (std::size_t i = 0; i < obs.hand.size(); ++i) {
        const int code = obs.hand[i];
        if (rankOf(code) == kJolly || code == taken)
            continue;
        const int n = neighbours(obs.hand, i);
        const auto value = [](int c) { return rankOf(c) == 1 ? 14 : rankOf(c); };
        if (best == -1 || n < bestNeighbours ||
            (n == bestNeighbours && value(code) > value(obs.hand[std::size_t(best)]))) {
            best = int(i);
            bestNeighbours = n;
        }
    }
    if (best != -1)
        return obs.hand[std::size_t(best)];
    // Only jokers and the card just taken: the card, or a joker if it is all there is.
    for (int code : obs.hand) {
        if (code == taken)
            return code;
    }
    return obs.hand.front();
}

}  // namespace trevolo::facile
