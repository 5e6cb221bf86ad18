#pragma once
#include <algorithm>

namespace trevolo {

// The meld judgement, written once over any view of a group in rank order, so that the
// game (which records the places in its cards) and the search (which must not) share it.
// A view provides:
//   int size(); int valore(i); int seme(i);
//   bool frozen(i);       // the card's place on the table is frozen
//   int frozenRank(i);    // the frozen order rank, or the rank when not frozen
//   int ordRank(i);       // the order rank, or the rank when none
//   void place(i, ordRank, ordSuit, inSet);
namespace judge {

constexpr int kJolly = 14;
constexpr int kAce = 1;
// A run has thirteen places, from the low to the high ace's: the ace stands in one of
// them, never both, and a joker cannot add a fourteenth. A set is smaller still.
constexpr int kMaxMeldCards = 13;

inline int setValue(int rank) {
    return rank == kAce ? 11 : std::min(rank, 10);
}

inline int runValue(int rank) {
    return std::min(rank, 10);
}

template <class View>
int judgeMeld(View& g) {
    const int n = g.size();
    // Fewer than two cards, or jokers only (they sort last): never a meld.
    if (n < 2 || g.valore(0) == kJolly || n > kMaxMeldCards)
        return 0;

    const bool isSet = g.valore(0) == g.valore(1);
    int start = 1;
    int cur = g.valore(0);
    int suit = g.seme(0);
    int points = 0;
    if (isSet) {
        points = setValue(cur);
    } else {
        if (g.valore(0) == kAce) {
            // The ace is placed at the end, low or high.
            start = 2;
            cur = g.valore(1);
            suit = g.seme(1);
        }
        points = runValue(cur);
    }
    int jokers = 0;
    bool placed = false;

    if (isSet) {
        for (int x = start; x < n; ++x) {
            if (g.valore(x) == cur && g.seme(x) != suit) {
                suit = g.seme(x);
                points += setValue(cur);
            } else if (g.valore(x) == kJolly) {
                g.place(x, cur, 5, true);
                points += setValue(cur);
                ++jokers;
            } else {
                points = 0;
                break;
            }
        }
    } else {
        const int last = n - 1;
        for (int x = start; x < n; ++x) {
            if (g.seme(x) == suit) {
                const int v = g.valore(x);
                if (v == cur + 1) {
                    cur = v;
                    points += runValue(cur);
                } else if (!placed && v == cur + 2 && g.valore(last) == kJolly &&
                           (!g.frozen(last) || g.frozenRank(last) == cur + 1)) {
                    // The joker fills the one-rank gap.
                    g.place(last, v - 1, suit, false);
                    points += runValue(v) + runValue(v - 1);
                    cur = v;
                    placed = true;
                } else {
                    return 0;
                }
                continue;
            }
            if (g.valore(x) != kJolly)
                return 0;
            ++jokers;
            if (placed || g.frozen(x))
                continue;  // a frozen joker keeps its place on the table
            int rank = cur + 1;
            int value = runValue(rank);
            if (cur == 12) {
                rank = 13;
                value = 10;
            } else if (cur == 13 && start == 1) {
                rank = 14;  // above the king
                value = 10;
            } else if (cur == 13 && start == 2) {
                // The ace takes the place above the king: the joker goes below the run.
                rank = g.valore(1) - 1;
                value = runValue(rank);
            } else if (g.valore(0) == kAce && cur == 3 && x >= 2 && g.valore(x - 2) != 2) {
                rank = 2;
                value = 2;
            }
            g.place(x, rank, suit, false);
            points += value;
            placed = true;
        }

        if (start == 2) {
            const bool jokerLast = g.valore(last) == kJolly;
            // Two suits, and an ace that fits at neither end, are two different refusals.
            if (g.seme(0) != g.seme(1)) {  // NOLINT(bugprone-branch-clone)
                points = 0;
            } else if (g.valore(1) == 2 ||
                       (g.valore(1) == 3 && jokerLast && g.ordRank(last) == 2)) {
                g.place(0, 1, g.seme(0), false);
                points += 1;
            } else if (g.valore(last) == 13 || g.valore(last - 1) == 13 ||
                       (g.valore(last - 1) == 12 && jokerLast && g.ordRank(last) == 13)) {
                g.place(0, 14, g.seme(0), false);
                points += 10;
            } else {
                points = 0;
            }
        }

        // A frozen joker keeps its place only while no natural card of the run takes it:
        // else the rank would stand twice, and once the joker is exchanged, truly twice.
        for (int x = 0; x < n && points > 0; ++x) {
            if (g.valore(x) != kJolly || !g.frozen(x))
                continue;
            for (int y = 0; y < n; ++y) {
                const int rank = g.valore(y) == kAce ? g.ordRank(y) : g.valore(y);
                if (g.valore(y) != kJolly && rank == g.frozenRank(x))
                    points = 0;
            }
        }
    }

    if (isSet && jokers == 1 && n <= 4) {
        // The joker stands for the lowest suit that no natural card of the set has.
        bool taken[4] = {false, false, false, false};
        int firstJoker = -1;
        for (int i = 0; i < n; ++i) {
            if (g.valore(i) == kJolly) {
                if (firstJoker < 0)
                    firstJoker = i;
            } else if (g.seme(i) >= 0 && g.seme(i) < 4) {
                taken[g.seme(i)] = true;
            }
        }
        int free = 0;
        while (free < 4 && taken[free])
            ++free;
        g.place(firstJoker, g.valore(0), free, true);
    }

    if (isSet && n >= 5)
        return 0;
    if (jokers > 1)
        return 0;
    return points;
}

}  // namespace judge
}  // namespace trevolo
