/*
 * Judges groups of cards as melds, decides whether a play is allowed, and finds ways to split a
 * set of cards into melds. Judging runs through a view of the cards, which lets the judge write
 * places into them. Searching builds a MeldSearch over the set, works on bit masks and turns the
 * chosen masks back into groups of the same card pointers. Exact searches want every card in a
 * meld, while greedy ones accept leftovers. Nothing is kept between calls, so results travel
 * through return values, output lists and the places written into cards.
 */
#include "rules/Trevolo.h"

#include <algorithm>
#include <bit>

#include "rules/DiscardChoice.h"
#include "rules/MeldBound.h"
#include "rules/MeldJudge.h"
#include "rules/MeldSearch.h"

namespace trevolo {

namespace {

using CardGroup = Trevolo::CardGroup;
using MeldList = Trevolo::MeldList;

// The group judged in place: the places go into the cards.
struct CardView {
    const CardGroup& cs;
    int size() const { return int(cs.size()); }
    int valore(int i) const { return cs[i]->valore; }
    int seme(int i) const { return cs[i]->seme; }
    bool frozen(int i) const { return cs[i]->isJollyUse(); }
    int frozenRank(int i) const { return cs[i]->getMyValoreOrdFreez(); }
    int ordRank(int i) const { return cs[i]->getMyValoreOrd(); }
    // The view and the group are const but the cards behind the pointers are not, so judging
    // through this view changes them.
    void place(int i, int ordRank, int ordSuit, bool inSet) const {
        cs[i]->setValoreOrd(ordRank, ordSuit);
        cs[i]->setIsJollyTris(inSet);
    }
};

// The back counts too: two cards of equal rank and suit with different backs are different cards.
bool sameCard(const Card* a, const Card* b) {
    return a->valore == b->valore && a->seme == b->seme && a->dorso == b->dorso;
}

bool holds(const CardGroup& group, const Card* c) {
    return std::any_of(group.begin(), group.end(), [c](const Card* g) { return sameCard(g, c); });
}

// A mask has one bit per card, so 64 cards fit and 65 do not. Callers test this before they build
// a MeldSearch.
bool fitsSearch(const CardGroup& cs) {
    return cs.size() <= std::size_t(Trevolo::MAX_SEARCH_CARDS);
}

MeldList toGroups(const MeldSearch& search, const std::vector<MeldSearch::Mask>& melds) {
    MeldList out;
    for (MeldSearch::Mask m : melds)
        out.push_back(search.inRankOrder(m));
    return out;
}

// The split itself says which order its leftovers take, rank order or the order of the input.
CardGroup leftovers(const MeldSearch& search, const MeldSearch::Split& split) {
    return split.leftSorted ? search.inRankOrder(split.left) : search.inInputOrder(split.left);
}

// The computer's lay-down: for each first-meld size the greedy split, keeping the best that
// leaves a card to discard (before the opening, one worth 40 points); the search stops after
// two sizes in a row with none, or after a size whose split was kept.
struct AutoSplit {
    // Empty when no size qualified. The masks mean something only to the MeldSearch that made
    // them.
    std::vector<MeldSearch::Mask> melds;
    MeldSearch::Split last;  // the last size's split; points 0 when it had none
};

// `stop` means that the next size without a split ends the loop. With 45 points at size 3 and 50
// at size 4, both leaving a card, an empty size 5 breaks off and the 50 is returned. `last` is
// then the empty split of size 5, not the one that was kept.
AutoSplit bestAutoSplit(MeldSearch& search, bool isApertura) {
    AutoSplit out;
    int best = 0;
    bool stop = false;
    for (int n = 3; n <= search.size(); ++n) {
        MeldSearch::Split split = search.greedyFirst(n);
        const int b = split.points;
        const bool leavesACard = b > 0 && split.left != 0;
        out.last = b > 0 ? split : MeldSearch::Split{};
        if (b < 1) {
            if (stop)
                break;
            stop = true;
            continue;
        }
        stop = false;
        // A split too small to open has already reset `stop`, so after 30 points at one size it
        // still takes two empty sizes in a row to end the loop.
        if (isApertura && b < Trevolo::VAL_APERTURA)
            continue;
        if (!leavesACard)
            continue;
        stop = true;
        // Strictly greater, so on equal points the smaller first meld stays.
        if (b > best) {
            best = b;
            // The masks can be moved out because `out.last` took its own copy above.
            out.melds = std::move(split.melds);
        }
    }
    return out;
}

}  // namespace

int Trevolo::chkCombinaziona(const CardGroup& cs) {
    CardView view{cs};
    return judge::judgeMeld(view);
}

int Trevolo::pointsOf(const CardGroup& cs) {
    return MeldSearch::judgeGroup(cs);
}

// The judge writes places into the cards before the answer is known, so they change even when the
// play is refused. The minimum binds only an opening: 39 points give 2 and 40 give 0, while an
// attach after the opening needs just a valid meld.
int Trevolo::chkGiocata(const CardGroup& cs, bool okAper, bool isAttacco) {
    const int points = chkCombinaziona(cs);
    if (points == 0)
        return 2;
    if (isAttacco)
        return okAper ? 0 : 1;
    if (okAper)
        return 0;
    return points < VAL_APERTURA ? 2 : 0;
}

// The joker must stand for the suit of the card as well as its rank, and the first match wins. A
// joker frozen at 14 answers to an ace, whose own rank is 1.
int Trevolo::findJolly(const CardGroup& cApp, const Card* cs) {
    for (std::size_t i = 0; i < cApp.size(); ++i) {
        const Card* j = cApp[i];
        if (j->valore != VAL_JOLLY || j->mySemeOrder != cs->seme)
            continue;
        if (jokerStandsFor(j->getMyValoreOrdFreez(), cs->valore))
            return int(i);
    }
    return -1;
}

int Trevolo::chkGetJolly(const CardGroup& cApp, Card* cs) {
    const int i = findJolly(cApp, cs);
    // Only an ace can differ in rank from the joker it replaces. Against a joker frozen at 14 it
    // takes over that place, and against one frozen at 1 it is left as it was.
    if (i != -1 && cs->valore == 1 && cs->valore != cApp[i]->getMyValoreOrdFreez())
        cs->setValoreOrd(cApp[i]->getMyValoreOrd(), cApp[i]->mySemeOrder);
    return i;
}

// The arguments are compared in reverse, which puts the higher card first. Cards of equal rank,
// two jokers included, go by descending suit code and their frozen places are not looked at.
int Trevolo::sortByAppoggio(const Card* c, const Card* c1) {
    if (c->valore == c1->valore)
        return c1->seme == c->seme ? 0 : (c1->seme < c->seme ? -1 : 1);
    const int a = c->getMyValoreOrdFreez();
    const int b = c1->getMyValoreOrdFreez();
    return b == a ? 0 : (b < a ? -1 : 1);
}

void Trevolo::sortCardsByValore(CardGroup& cs) {
    std::sort(cs.begin(), cs.end(),
              [](const Card* a, const Card* b) { return sortByValore(a, b) < 0; });
}

void Trevolo::sortCardsByAppoggio(CardGroup& cs) {
    std::sort(cs.begin(), cs.end(),
              [](const Card* a, const Card* b) { return sortByAppoggio(a, b) < 0; });
}

// Sizes run from 3 up to numInit, capped at the number of cards: 5 gives groups of 3, 4 and 5.
// With 0 or 1 every size is built, and with 2 none.
MeldList Trevolo::getComPoss(const CardGroup& setC, int numInit) {
    MeldList result;
    // The generator checks its size after building a level: asked for pairs, it stops at
    // them; asked for single cards, it never meets its size and builds every level.
    if (numInit == 2 || !fitsSearch(setC))
        return result;
    const MeldSearch search(setC);
    const int largest = numInit >= 3 ? std::min(numInit, search.size()) : search.size();
    for (int size = 3; size <= largest; ++size) {
        for (MeldSearch::Mask m : search.coherentGroups(size))
            result.push_back(search.inRankOrder(m));
    }
    return result;
}

// True means that newComb is to be passed over: the same cards are already in comSave, or a
// natural differs from the first natural in both rank and suit, as a 6 of one suit does beside a 5
// of another. Jokers are skipped in that test. newComb is left sorted by rank.
bool Trevolo::chkEsisteGood(const MeldList& comSave, CardGroup& newComb) {
    sortCardsByValore(newComb);
    for (const CardGroup& g : comSave) {
        if (g.size() == newComb.size() && std::all_of(newComb.begin(), newComb.end(),
                                                      [&g](const Card* c) { return holds(g, c); }))
            return true;
    }
    const Card* ref = nullptr;
    for (const Card* c : newComb) {
        if (c->valore == VAL_JOLLY)
            continue;
        if (!ref)
            ref = c;
        else if (c->seme != ref->seme && c->valore != ref->valore)
            return true;
    }
    return false;
}

// Keeps comStart as one meld and demands that all the remaining cards form melds too. retComb is
// appended to, and only on success, so a return of 0 leaves it as it was.
int Trevolo::chkGiocata(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
                        CardGroup& /*retCardKo*/) {
    const int a = MeldSearch::judgeGroup(comStart);
    if (a == 0 || !fitsSearch(setCard))
        return 0;
    MeldSearch search(setCard);
    const MeldSearch::Mask rest = search.all() & ~search.maskOf(comStart);
    const int n = std::popcount(rest);
    if (n == 0) {
        retComb.push_back(comStart);
        return a;
    }
    // One or two cards cannot make a meld, which needs at least three.
    if (n <= 2)
        return 0;
    const int b = search.exactRest(rest);
    if (b == 0)
        return 0;
    retComb.push_back(comStart);
    for (CardGroup& g : toGroups(search, search.exactMelds(rest)))
        retComb.push_back(std::move(g));
    return a + b;
}

// Unlike the exact version, this one accepts a rest that does not work out: comStart is appended
// as soon as it is valid, and unmelded cards replace the contents of retCardKo. Both lists stay
// untouched on the early return of 0.
int Trevolo::chkGiocataAuto(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
                            CardGroup& retCardKo) {
    const int a = MeldSearch::judgeGroup(comStart);
    if (a == 0 || !fitsSearch(setCard))
        return 0;
    retComb.push_back(comStart);
    MeldSearch search(setCard);
    const MeldSearch::Split rest = search.greedyRest(search.all() & ~search.maskOf(comStart));
    for (CardGroup& g : toGroups(search, rest.melds))
        retComb.push_back(std::move(g));
    retCardKo = leftovers(search, rest);
    return a + rest.points;
}

// With tipoGio 1 the exact melds are appended to combCurr and retKoC is not written. With any
// other value the greedy result replaces both lists, but only when it scores, so a failed try
// keeps the earlier contents.
int Trevolo::getCombinazioni(const CardGroup& setCPl, MeldList& combCurr, CardGroup& retKoC,
                             int numInit, int tipoGio) {
    if (!fitsSearch(setCPl))
        return 0;
    MeldSearch search(setCPl);
    if (tipoGio == 1) {
        const MeldSearch::Split split = search.exactFirst(numInit);
        for (CardGroup& g : toGroups(search, split.melds))
            combCurr.push_back(std::move(g));
        return split.points;
    }
    const MeldSearch::Split split = search.greedyFirst(numInit);
    if (split.points > 0) {
        combCurr = toGroups(search, split.melds);
        retKoC = leftovers(search, split);
    }
    return split.points;
}

MeldList Trevolo::findCombinaziona(const CardGroup& cs, bool isApertura) {
    if (cs.size() < 3 || !fitsSearch(cs))
        return {};
    MeldSearch search(cs);
    int best = 0;
    std::vector<MeldSearch::Mask> result;
    for (int n = 3; n <= search.size(); ++n) {
        MeldSearch::Split split = search.exactFirst(n);
        const int b = split.points;
        // A tie keeps the split found first. Before the opening a split of 38 points is ignored,
        // even if nothing better turns up.
        if (b > 0 && b > best && (b >= VAL_APERTURA || !isApertura)) {
            best = b;
            result = std::move(split.melds);
        }
    }
    return toGroups(search, result);
}

MeldList Trevolo::findCombinazionaAuto(const CardGroup& cs, CardGroup& koCardS, bool isApertura) {
    if (cs.size() < 3)
        return {};
    // Too large a set empties koCardS, whereas fewer than three cards leave it as the caller
    // passed it.
    if (!fitsSearch(cs)) {
        koCardS.clear();
        return {};
    }
    MeldSearch search(cs);
    const AutoSplit split = bestAutoSplit(search, isApertura);
    // These leftovers belong to the last size tried, which may not be the size whose melds are
    // returned.
    koCardS = split.last.points > 0 ? leftovers(search, split.last) : CardGroup{};
    return toGroups(search, split.melds);
}

std::vector<Trevolo::CodeList> Trevolo::findCombinazionaAuto(const CodeList& hand,
                                                             bool isApertura) {
    std::vector<CodeList> out;
    if (hand.size() < 3 || hand.size() > std::size_t(MAX_SEARCH_CARDS))
        return out;
    // Most hands hold no meld at all, or none worth an opening: they are told without the
    // search.
    const int most = meldPointsAtMost(hand);
    // This relies on the bound never falling below what the hand can really score, or playable
    // melds would be lost. Before the opening a bound of 39 ends here and 40 goes on to the
    // search.
    if (most == 0 || (isApertura && most < VAL_APERTURA))
        return out;
    MeldSearch search(hand);
    for (MeldSearch::Mask m : bestAutoSplit(search, isApertura).melds)
        out.push_back(search.codesInRankOrder(m));
    return out;
}

namespace {
// The back is dropped, so twin cards look the same to the discard choice.
discard::Face faceOf(const Card* c) {
    return {c->valore, c->seme};
}
}  // namespace

int Trevolo::discardScore(const CardGroup& cs, int idx, const CardGroup& ctGood) {
    return discard::score(cs, idx, ctGood, faceOf);
}

int Trevolo::findDiscardCard(const CardGroup& cs, const CardGroup& ctGood) {
    return discard::lowest(cs, ctGood, faceOf);
}

}  // namespace trevolo
