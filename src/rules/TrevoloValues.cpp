// The rules over plain values: judged by the same code as the routines on cards, over the
// values themselves.
#include <algorithm>
#include <cstdlib>

#include "cards/UtilGame.h"
#include "rules/DiscardChoice.h"
#include "rules/MeldSearch.h"
#include "rules/Trevolo.h"

namespace trevolo {

int Trevolo::pointsWith(const std::vector<CardValue>& column, int code) {
    return MeldSearch::judgeWith(column, code);
}

int Trevolo::findJolly(const std::vector<CardValue>& column, int code) {
    const int rank = UtilGame::getRealValCard(code);
    const int suit = UtilGame::getSemeCard(code);
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (winsJoker(column[i], rank, suit))
            return int(i);
    }
    return -1;
}

bool Trevolo::winsJoker(const CardValue& joker, int rank, int suit) {
    if (UtilGame::getRealValCard(joker.code) != VAL_JOLLY || joker.mySemeOrder != suit)
        return false;
    return jokerStandsFor(joker.valoreOrdFreez == -1 ? VAL_JOLLY : joker.valoreOrdFreez, rank);
}

int Trevolo::findDiscardCard(const CodeList& hand, const CodeList& keep) {
    // Decoded once: the choice compares every pair of cards.
    const auto facesOf = [](const CodeList& codes) {
        std::vector<discard::Face> faces;
        faces.reserve(codes.size());
        for (int code : codes)
            faces.push_back({UtilGame::getRealValCard(code), UtilGame::getSemeCard(code)});
        return faces;
    };
    const int idx =
        discard::lowest(facesOf(hand), facesOf(keep), [](const discard::Face& f) { return f; });
    return idx < 0 ? 0 : hand[std::size_t(idx)];
}

}  // namespace trevolo
