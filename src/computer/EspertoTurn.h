#pragma once
#include "platform/Sequence.h"

namespace trevolo {

class Giocatore;

// The "Esperto" computer: the same steps, routines and waits as the specified turn, with
// its choices made from what the seat may know (computer/EspertoPolicy.h).
Sequence espertoTurn(Giocatore& seat);

}  // namespace trevolo
