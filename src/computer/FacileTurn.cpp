#include "computer/FacileTurn.h"

#include "computer/FacilePolicy.h"
#include "computer/LevelTurn.h"

namespace trevolo {

namespace {

esperto::Deliberation alwaysDraw(const Observation&) {
    return esperto::Deliberation::answered(0);
}

std::vector<int> noJokerGifts(const Observation&) {
    return {};
}

esperto::Deliberation discard(const Observation& obs) {
    return esperto::Deliberation::answered(facile::cardToDiscard(obs));
}

}  // namespace

Sequence facileTurn(Giocatore& seat) {
    return levelTurn(seat,
                     {alwaysDraw, noJokerGifts, facile::meldsToLay, facile::cardToAttach, discard});
}

}  // namespace trevolo
