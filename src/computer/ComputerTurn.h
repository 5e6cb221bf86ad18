#pragma once
#include "platform/Sequence.h"

namespace trevolo {

class Giocatore;

// The specified computer ("Normale"): a seat's whole turn as a timed sequence run by the
// seat, playing through the match manager's public routines.
Sequence normaleTurn(Giocatore& seat);

}  // namespace trevolo
