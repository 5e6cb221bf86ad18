#include "computer/TableJokers.h"

#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "rules/Trevolo.h"

namespace trevolo {

TableJokers::TableJokers(const MatchState& state) {
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        for (const CardValue& v : state.columns[k]) {
            if (UtilGame::getRealValCard(v.code) == Card::VAL_JOLLY)
                jokers_.push_back({int(k), &v});
        }
    }
}

int TableJokers::columnFor(int code) const {
    const int rank = UtilGame::getRealValCard(code);
    const int suit = UtilGame::getSemeCard(code);
    for (const TableJoker& j : jokers_) {
        if (Trevolo::winsJoker(*j.card, rank, suit))
            return j.column;
    }
    return -1;
}

}  // namespace trevolo
