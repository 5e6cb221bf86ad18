#include "computer/TableColumns.h"

#include <bit>

#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "match/MatchMoves.h"
#include "rules/Trevolo.h"

namespace trevolo {

TableColumns::TableColumns(const MatchState& state) : state_(state) {
    if (state.columns.size() > 64) {
        indexed_ = false;
        return;
    }
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        const Columns column = Columns{1} << k;
        bool natural = false;
        for (const CardValue& v : state.columns[k]) {
            const int rank = UtilGame::getRealValCard(v.code);
            const int suit = UtilGame::getSemeCard(v.code);
            if (rank == Card::VAL_JOLLY)
                continue;
            if (rank >= 1 && rank <= 13 && suit >= 0 && suit <= 3) {
                byRank_[rank] |= column;
                bySuit_[suit] |= column;
                natural = true;
            }
            break;
        }
        if (!natural)
            always_ |= column;
    }
}

int TableColumns::attachColumnFor(int code) const {
    const int rank = UtilGame::getRealValCard(code);
    const int suit = UtilGame::getSemeCard(code);
    if (!indexed_ || rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return MatchMoves::columnFor(state_, code);
    for (Columns left = bySuit_[suit] | byRank_[rank] | always_; left != 0; left &= left - 1) {
        const int k = std::countr_zero(left);
        if (Trevolo::pointsWith(state_.columns[std::size_t(k)], code) != 0)
            return k;
    }
    return -1;
}

}  // namespace trevolo
