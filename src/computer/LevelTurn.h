#pragma once
#include <vector>

#include "computer/EspertoPolicy.h"
#include "computer/Observation.h"
#include "platform/Sequence.h"

namespace trevolo {

class Giocatore;

// What a level chooses at each step of its turn, each from what its seat may know. The two
// choices that may weigh every card are deliberations, spread over frames while the turn
// waits; a level that answers at once gives one already done.
struct LevelChoices {
    esperto::Deliberation (*takeDiscard)(const Observation&);
    std::vector<int> (*jokerGifts)(const Observation&);
    std::vector<std::vector<int>> (*meldsToLay)(const Observation&);
    int (*cardToAttach)(const Observation&);
    esperto::Deliberation (*discard)(const Observation&);
};

// The specified turn's steps, routines and waits, with the level's choices.
Sequence levelTurn(Giocatore& seat, LevelChoices choices);

}  // namespace trevolo
