#pragma once
// The computer's discard, written once over any list of cards that tells each card's rank
// and suit, so that the routines on cards and on card codes choose alike.
#include <algorithm>
#include <cstddef>

namespace trevolo::discard {

struct Face {
    int valore;
    int seme;
};

constexpr int kJolly = 14;

// face(list[i]) gives the Face of a card.
template <class List, class FaceOf>
int score(const List& cs, int idx, const List& ctGood, FaceOf face) {
    const Face x = face(cs[std::size_t(idx)]);
    const int base = x.valore == 1 ? 10 : x.valore;
    if (x.valore == kJolly)
        return base + 200;
    const bool keep = std::any_of(ctGood.begin(), ctGood.end(), [&](const auto& g) {
        const Face f = face(g);
        return f.valore == x.valore && f.seme == x.seme;
    });
    int partners = 0;
    int suited = 0;
    int twins = 0;
    for (int i = 0; i < int(cs.size()); ++i) {
        if (i == idx)
            continue;
        const Face y = face(cs[std::size_t(i)]);
        if (y.valore == x.valore && y.seme != x.seme)
            ++partners;
        if (y.seme == x.seme)
            ++suited;
        if (y.valore == x.valore && y.seme == x.seme)
            ++twins;
    }
    return base + (keep ? 100 : 0) + 15 * std::min(partners, 4) + 5 * suited - 30 * twins;
}

// The index of the lowest score, the earlier card among equals; -1 for no cards.
template <class List, class FaceOf>
int lowest(const List& cs, const List& ctGood, FaceOf face) {
    int chosen = -1;
    int lowestScore = 0;
    for (int i = 0; i < int(cs.size()); ++i) {
        const int s = score(cs, i, ctGood, face);
        if (chosen < 0 || s < lowestScore) {
            chosen = i;
            lowestScore = s;
        }
    }
    return chosen;
}

}  // namespace trevolo::discard
