#pragma once
#include <utility>
#include <vector>

#include "TurnTable.h"
#include "computer/Observation.h"

namespace trevolo::test {

// A seat that has drawn, in a two-player deal, with the table laid out as given.
inline Observation drawnHand(std::vector<int> hand, bool opened,
                             std::vector<std::vector<TableCard>> table = {}) {
    Observation obs;
    obs.seat = 2;
    obs.players = 2;
    obs.hand = std::move(hand);
    obs.opened = opened;
    obs.drawn = true;
    obs.table = std::move(table);
    obs.pile = {code(13, kClubs, 1)};
    obs.seats[0] = {true, 12, true};
    obs.seats[2] = {true, int(obs.hand.size()), opened};
    obs.stock = 60;
    return obs;
}

}  // namespace trevolo::test
