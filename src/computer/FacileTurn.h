#pragma once
#include "platform/Sequence.h"

namespace trevolo {

class Giocatore;

// The "Facile" computer: the same steps, routines and waits as the specified turn, with the
// beginner's choices of computer/FacilePolicy.h.
Sequence facileTurn(Giocatore& seat);

}  // namespace trevolo
