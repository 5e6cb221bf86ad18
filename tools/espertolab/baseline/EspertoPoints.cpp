#include "baseline/EspertoPoints.h"

#include <algorithm>

#include "rules/DealScore.h"

namespace trevolo::espertobase {

namespace {

// A card's points against a dead card's weight: a dead king weighs this much more in a
// points match than in a single deal, when it is likely to be caught.
constexpr double kPointsPerUnit = 10.0;
// From this chance of another seat going out, held melds are laid.
constexpr double kLayRisk = 0.3;

// The chance that a seat holding this many cards goes out at its next turn.
double goesOut(int handCount) {
    if (handCount <= 1)
        return 0.6;
    if (handCount <= 3)
        return 0.35;
    if (handCount <= 5)
        return 0.15;
    if (handCount <= 8)
        return 0.05;
    return 0.01;
}

}  // namespace

double outRisk(const Observation& obs) {
    if (!obs.forPoints)
        return 0;
    double none = 1;
    for (int s = 0; s < 4; ++s) {
        const SeatView& seat = obs.seats[std::size_t(s)];
        if (s != obs.seat && seat.playing && seat.opened)
            none *= 1 - goesOut(seat.handCount);
    }
    return 1 - none;
}

double keptCost(const Observation& obs, const std::vector<int>& codes) {
    if (!obs.forPoints || !obs.opened)
        return 0;
    return outRisk(obs) * points::handPenalty(codes, true) / kPointsPerUnit;
}

bool layHeldMelds(const Observation& obs) {
    return obs.forPoints && obs.opened && outRisk(obs) >= kLayRisk;
}

}  // namespace trevolo::espertobase
