#include "computer/EspertoTurn.h"

#include "computer/EspertoPolicy.h"
#include "computer/LevelTurn.h"

namespace trevolo {

Sequence espertoTurn(Giocatore& seat) {
    return levelTurn(seat,
                     {esperto::Deliberation::takeDiscard, esperto::jokerGifts, esperto::meldsToLay,
                      esperto::cardToAttach, esperto::Deliberation::discard});
}

}  // namespace trevolo
