#include "rules/ReferenceSearch.h"

#include <algorithm>
#include <unordered_set>

namespace trevolo::reference {

namespace {

bool sameCard(const Card* a, const Card* b) {
    return a->valore == b->valore && a->seme == b->seme && a->dorso == b->dorso;
}

bool contains(const CardGroup& group, const Card* c) {
    for (const Card* g : group) {
        if (sameCard(g, c))
            return true;
    }
    return false;
}

void sortRank(CardGroup& cs) {
    std::sort(cs.begin(), cs.end(),
              [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
}

CardGroup without(const CardGroup& setCard, const CardGroup& group) {
    CardGroup rest;
    for (Card* c : setCard) {
        if (!contains(group, c))
            rest.push_back(c);
    }
    return rest;
}

int nextSize(const CardGroup& rest) {
    return rest.size() == 4 || rest.size() == 5 ? -1 : 3;
}

}  // namespace

namespace {

bool incoherent(const CardGroup& newComb) {
    const Card* ref = nullptr;
    for (const Card* c : newComb) {
        if (c->valore == Trevolo::VAL_JOLLY)
            continue;
        if (ref == nullptr)
            ref = c;
        else if (c->seme != ref->seme && c->valore != ref->valore)
            return true;
    }
    return false;
}

// The generator; `byScan` drops a group with chkEsisteGood itself, else with an index of
// the level's groups by the positions of their cards in setC (cards of setC differ by
// identity), which answers the same and keeps the reference usable on big hands.
MeldList generate(const CardGroup& setC, int numInit, bool byScan) {
    using Positions = unsigned long long;
    MeldList result;
    MeldList level;
    std::vector<Positions> levelPositions;
    for (std::size_t j = 0; j < setC.size(); ++j) {
        level.push_back({setC[j]});
        levelPositions.push_back(Positions{1} << j);
    }
    const auto rankLess = [](const Card* a, const Card* b) {
        return Trevolo::sortByValore(a, b) < 0;
    };
    while (true) {
        MeldList next;
        std::vector<Positions> nextPositions;
        std::unordered_set<Positions> inNext;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const CardGroup& g = level[i];
            for (std::size_t j = 0; j < setC.size(); ++j) {
                Card* x = setC[j];
                const Positions positions = levelPositions[i] | (Positions{1} << j);
                if (positions == levelPositions[i])
                    continue;  // x is in G
                if (!byScan && !inNext.insert(positions).second)
                    continue;  // an equal group is in the next level
                // G is in rank order: putting x in its place puts H in rank order.
                CardGroup h;
                h.reserve(g.size() + 1);
                h = g;
                h.insert(std::upper_bound(h.begin(), h.end(), x, rankLess), x);
                if (byScan ? chkEsisteGood(next, h) : incoherent(h))
                    continue;
                next.push_back(h);
                nextPositions.push_back(positions);
                if (h.size() >= 3)
                    result.push_back(h);
            }
        }
        level = std::move(next);
        levelPositions = std::move(nextPositions);
        if (level.empty() || int(level.front().size()) == numInit)
            break;
    }
    return result;
}

bool duplicateScan = false;

}  // namespace

void useDuplicateScan(bool on) {
    duplicateScan = on;
}

namespace {

constexpr int kJolly = Trevolo::VAL_JOLLY;

int setValue(int rank) {
    return rank == 1 ? 11 : std::min(rank, 10);
}

void place(Card* c, int ordRank, int ordSuit, bool inSet) {
    c->setValoreOrd(ordRank, ordSuit);
    c->setIsJollyTris(inSet);
}

}  // namespace

int chkCombinaziona(const CardGroup& cs) {
    const int n = int(cs.size());
    if (n < 2 || cs[0]->valore == kJolly)
        return 0;
    Card* c0 = cs[0];
    Card* c1 = cs[1];
    Card* last = cs[n - 1];

    // Step 1: kind and start.
    const bool isSet = c0->valore == c1->valore;
    int start = 1;
    int cur = c0->valore;
    int suit = c0->seme;
    int points = 0;
    if (isSet) {
        points = setValue(cur);
    } else {
        if (c0->valore == 1) {
            start = 2;
            cur = c1->valore;
            suit = c1->seme;
        }
        points = std::min(cur, 10);
    }
    int jokers = 0;
    bool placed = false;

    if (isSet) {
        // Step 2: a set.
        for (int i = start; i < n; ++i) {
            Card* x = cs[i];
            if (x->valore == cur && x->seme != suit) {
                suit = x->seme;
                points += setValue(cur);
            } else if (x->valore == kJolly) {
                place(x, cur, 5, true);
                points += setValue(cur);
                ++jokers;
            } else {
                points = 0;
                break;
            }
        }
    } else {
        // Step 3: a run.
        for (int i = start; i < n; ++i) {
            Card* x = cs[i];
            if (x->seme == suit) {
                if (x->valore == cur + 1) {
                    cur = x->valore;
                    points += std::min(cur, 10);
                } else if (!placed && x->valore == cur + 2 && last->valore == kJolly &&
                           (!last->isJollyUse() || last->getMyValoreOrdFreez() == cur + 1)) {
                    place(last, x->valore - 1, suit, false);
                    points += std::min(x->valore, 10) + std::min(x->valore - 1, 10);
                    cur = x->valore;
                    placed = true;
                } else {
                    return 0;
                }
                continue;
            }
            if (x->valore != kJolly)
                return 0;
            ++jokers;
            if (placed || x->isJollyUse())
                continue;
            int rank = cur + 1;
            int value = std::min(rank, 10);
            if (cur == 12) {
                rank = 13;
                value = 10;
            } else if (cur == 13 && start == 1) {
                rank = 14;
                value = 10;
            } else if (cur == 13 && start == 2) {
                rank = c1->valore - 1;
                value = std::min(rank, 10);
            } else if (c0->valore == 1 && cur == 3 && cs[i - 2]->valore != 2) {
                rank = 2;
                value = 2;
            }
            place(x, rank, suit, false);
            points += value;
            placed = true;
        }

        // Step 4: the put-aside ace.
        if (start == 2) {
            const Card* beforeLast = cs[n - 2];
            if (c0->seme != c1->seme) {
                points = 0;
            } else if (c1->valore == 2 ||
                       (c1->valore == 3 && last->valore == kJolly && last->getMyValoreOrd() == 2)) {
                place(c0, 1, c0->seme, false);
                points += 1;
            } else if (last->valore == 13 || beforeLast->valore == 13 ||
                       (beforeLast->valore == 12 && last->valore == kJolly &&
                        last->getMyValoreOrd() == 13)) {
                place(c0, 14, c0->seme, false);
                points += 10;
            } else {
                points = 0;
            }
        }

        // Mend: a joker frozen at a rank that a natural card of the run holds is no meld.
        for (const Card* j : cs) {
            if (j->valore != kJolly || !j->isJollyUse())
                continue;
            for (const Card* y : cs) {
                const int rank = y->valore == 1 ? y->getMyValoreOrd() : y->valore;
                if (y->valore != kJolly && rank == j->getMyValoreOrdFreez())
                    points = 0;
            }
        }
    }

    // Step 5: the suit of a joker in a set.
    if (isSet && jokers == 1 && n <= 4) {
        int s = 0;
        while (s < 4 && std::any_of(cs.begin(), cs.end(), [s](const Card* c) {
                   return c->valore != kJolly && c->seme == s;
               }))
            ++s;
        for (Card* c : cs) {
            if (c->valore == kJolly) {
                place(c, c0->valore, s, true);
                break;
            }
        }
    }

    // Step 6: limits, and the mend: a run has thirteen places at most.
    if (isSet && n >= 5)
        points = 0;
    if (jokers > 1)
        points = 0;
    if (!isSet && n > 13)
        points = 0;
    return points;
}

MeldList getComPoss(const CardGroup& setC, int numInit) {
    return generate(setC, numInit, duplicateScan);
}

MeldList getComPossByScan(const CardGroup& setC, int numInit) {
    return generate(setC, numInit, true);
}

bool chkEsisteGood(const MeldList& comSave, CardGroup& newComb) {
    sortRank(newComb);
    for (const CardGroup& g : comSave) {
        if (g.size() != newComb.size())
            continue;
        bool same = true;
        for (const Card* c : newComb)
            same = same && contains(g, c);
        if (same)
            return true;
    }
    return incoherent(newComb);
}

int chkGiocata(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
               CardGroup& retCardKo) {
    const int a = chkCombinaziona(comStart);
    if (a == 0)
        return 0;
    retComb.push_back(comStart);
    CardGroup rest = without(setCard, comStart);
    if (rest.empty())
        return a;
    if (rest.size() <= 2) {
        retComb.pop_back();
        return 0;
    }
    sortRank(rest);
    for (const CardGroup& c : getComPoss(rest, nextSize(rest))) {
        const int b = chkGiocata(c, rest, retComb, retCardKo);
        if (b > 0)
            return a + b;
    }
    retComb.pop_back();
    return 0;
}

int chkGiocataAuto(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
                   CardGroup& retCardKo) {
    const int a = chkCombinaziona(comStart);
    if (a == 0)
        return 0;
    retComb.push_back(comStart);
    CardGroup rest = without(setCard, comStart);
    retCardKo = rest;
    if (rest.size() <= 2)
        return a;
    sortRank(rest);
    for (const CardGroup& c : getComPoss(rest, nextSize(rest))) {
        CardGroup left;
        const int b = chkGiocataAuto(c, rest, retComb, left);
        if (b > 0) {
            retCardKo = left;
            return a + b;
        }
    }
    return a;
}

int getCombinazioni(const CardGroup& setCPl, MeldList& combCurr, CardGroup& retKoC, int numInit,
                    int tipoGio) {
    CardGroup copy = setCPl;
    sortRank(copy);
    int result = 0;
    for (const CardGroup& candidate : getComPoss(copy, numInit)) {
        if (int(candidate.size()) != numInit || numInit < 3)
            continue;
        MeldList melds;
        if (tipoGio == 1) {
            result = chkGiocata(candidate, setCPl, melds, retKoC);
            if (result > 0) {
                combCurr.insert(combCurr.end(), melds.begin(), melds.end());
                return result;
            }
        } else {
            CardGroup left;
            const int b = chkGiocataAuto(candidate, setCPl, melds, left);
            if (b > 0 && b > result) {
                combCurr = melds;
                retKoC = left;
                result = b;
            }
        }
    }
    return result;
}

MeldList findCombinaziona(const CardGroup& cs, bool isApertura) {
    MeldList result;
    int best = 0;
    CardGroup ko;
    for (int n = 3; n <= int(cs.size()); ++n) {
        MeldList melds;
        const int b = getCombinazioni(cs, melds, ko, n, 1);
        if (b > 0 && ko.empty() && b > best && (b >= Trevolo::VAL_APERTURA || !isApertura)) {
            best = b;
            result = melds;
        }
    }
    return result;
}

MeldList findCombinazionaAuto(const CardGroup& cs, CardGroup& koCardS, bool isApertura) {
    MeldList result;
    int best = 0;
    bool stop = false;
    for (int n = 3; n <= int(cs.size()); ++n) {
        koCardS.clear();
        MeldList melds;
        const int b = getCombinazioni(cs, melds, koCardS, n, 2);
        if (b < 1) {
            if (stop)
                return result;
            stop = true;
            continue;
        }
        stop = false;
        if (isApertura && b < Trevolo::VAL_APERTURA)
            continue;
        if (koCardS.empty())
            continue;
        stop = true;
        if (b > best) {
            result = melds;
            best = b;
        }
    }
    return result;
}

}  // namespace trevolo::reference
