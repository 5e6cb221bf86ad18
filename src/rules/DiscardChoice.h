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

// The same choice scoring each card against every other: for faces outside the deck.
template <class List, class FaceOf>
int lowestOneByOne(const List& cs, const List& ctGood, FaceOf face) {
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

// The index of the lowest score, the earlier card among equals; -1 for no cards. Each
// card's score comes from counts over the whole hand, as score() finds it card by card.
template <class List, class FaceOf>
int lowest(const List& cs, const List& ctGood, FaceOf face) {
    // Ranks 1..14, suit codes 0..6 (the jokers' 5 and 6 included).
    constexpr int kRanks = kJolly + 1;
    constexpr int kSuits = 7;
    int byRank[kRanks] = {};
    int bySuit[kSuits] = {};
    int byFace[kRanks][kSuits] = {};
    bool kept[kRanks][kSuits] = {};
    const auto counted = [](const Face& f) {
        return f.valore >= 0 && f.valore < kRanks && f.seme >= 0 && f.seme < kSuits;
    };
    for (const auto& c : cs) {
        const Face f = face(c);
        if (!counted(f))
            return lowestOneByOne(cs, ctGood, face);
        ++byRank[f.valore];
        ++bySuit[f.seme];
        ++byFace[f.valore][f.seme];
    }
    for (const auto& g : ctGood) {
        const Face f = face(g);
        if (counted(f))
            kept[f.valore][f.seme] = true;
    }
    int chosen = -1;
    int lowestScore = 0;
    for (int i = 0; i < int(cs.size()); ++i) {
        const Face x = face(cs[std::size_t(i)]);
        int s = (x.valore == 1 ? 10 : x.valore);
        if (x.valore == kJolly) {
            s += 200;
        } else {
            const int twins = byFace[x.valore][x.seme] - 1;
            const int partners = byRank[x.valore] - byFace[x.valore][x.seme];
            const int suited = bySuit[x.seme] - 1;
            s += (kept[x.valore][x.seme] ? 100 : 0) + 15 * std::min(partners, 4) + 5 * suited -
                 30 * twins;
        }
        if (chosen < 0 || s < lowestScore) {
            chosen = i;
            lowestScore = s;
        }
    }
    return chosen;
}

}  // namespace trevolo::discard
