#include "computer/ComputerLevels.h"

#include <array>

#include "computer/ComputerTurn.h"
#include "computer/EspertoTurn.h"
#include "computer/FacileTurn.h"
#include "names/LevelNames.h"

namespace trevolo {

Sequence (*turnOfLevel(int level))(Giocatore&) {
    static constexpr std::array<Sequence (*)(Giocatore&), levels::kCount> kTurns = {
        normaleTurn, espertoTurn, facileTurn};
    return kTurns[std::size_t(levels::fromPreference(level))];
}

}  // namespace trevolo
