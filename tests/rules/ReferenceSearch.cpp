#include "rules/ReferenceSearch.h"

#include <algorithm>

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

MeldList getComPoss(const CardGroup& setC, int numInit) {
    MeldList result;
    MeldList level;
    for (Card* c : setC)
        level.push_back({c});
    while (true) {
        MeldList next;
        for (const CardGroup& g : level) {
            for (Card* x : setC) {
                if (contains(g, x))
                    continue;
                CardGroup h = g;
                h.push_back(x);
                sortRank(h);
                if (chkEsisteGood(next, h))
                    continue;
                next.push_back(h);
                if (h.size() >= 3)
                    result.push_back(h);
            }
        }
        level = std::move(next);
        if (level.empty() || int(level.front().size()) == numInit)
            break;
    }
    return result;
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

int chkGiocata(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
               CardGroup& retCardKo) {
    const int a = Trevolo::chkCombinaziona(comStart);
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
    const int a = Trevolo::chkCombinaziona(comStart);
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
