/*
 * Judges, places, freezes and orders table melds held as plain values. placeMeld writes the
 * current place of jokers and a leading ace, and freeze then copies it into the frozen fields, so
 * placing has to come first. The frozen rank in turn steers the table order and the joker
 * take-back. In the place fields -1 means that none is set.
 */
#include "rules/ValueMelds.h"

#include <algorithm>

#include "rules/MeldJudge.h"
#include "rules/MeldSearch.h"
#include "rules/Trevolo.h"

namespace trevolo::valuemelds {

namespace {

int rankOf(const CardValue& c) {
    return UtilGame::getRealValCard(c.code);
}

int suitOf(const CardValue& c) {
    return UtilGame::getSemeCard(c.code);
}

// Without a frozen place the card counts at its own rank, so an unfrozen joker gives 14.
int frozenRankOf(const CardValue& c) {
    return c.valoreOrdFreez == -1 ? rankOf(c) : c.valoreOrdFreez;
}

// The judgement's view of a group of values, writing the places into them.
struct ValueView {
    Group& cs;
    int size() const { return int(cs.size()); }
    int valore(int i) const { return rankOf(cs[std::size_t(i)]); }
    int seme(int i) const { return suitOf(cs[std::size_t(i)]); }
    bool frozen(int i) const { return cs[std::size_t(i)].valoreOrdFreez != -1; }
    int frozenRank(int i) const { return frozenRankOf(cs[std::size_t(i)]); }
    int ordRank(int i) const {
        const CardValue& c = cs[std::size_t(i)];
        return c.valoreOrd == -1 ? rankOf(c) : c.valoreOrd;
    }
    void place(int i, int ordRank, int ordSuit, bool inSet) const {
        CardValue& c = cs[std::size_t(i)];
        c.valoreOrd = ordRank;
        c.mySemeOrder = ordSuit;
        c.isJollyTris = inSet;
    }
};

}  // namespace

int placeMeld(Group& group) {
    ValueView view{group};
    return judge::judgeMeld(view);
}

int pointsOf(const Group& group) {
    return MeldSearch::judgeGroup(group);
}

void freeze(CardValue& card) {
    const int rank = rankOf(card);
    // Other cards always stand for themselves and have no place to keep.
    if (rank != Trevolo::VAL_JOLLY && rank != 1)
        return;
    card.valoreOrdFreez = card.valoreOrd;
    card.mySemeOrderFreez = card.mySemeOrder;
    // No suit was assigned, so the set mark is cleared along with it.
    if (card.mySemeOrder == -1)
        card.isJollyTris = false;
}

void freezeAll(Group& group) {
    for (CardValue& c : group)
        freeze(c);
}

// The comparisons of the card routines, so that the sorts order alike.
void sortByValore(Group& group) {
    std::sort(group.begin(), group.end(), [](const CardValue& a, const CardValue& b) {
        const int ra = rankOf(a);
        const int rb = rankOf(b);
        if (ra != rb)
            return ra < rb;
        return suitOf(a) < suitOf(b);
    });
}

void sortByAppoggio(Group& group) {
    std::sort(group.begin(), group.end(), [](const CardValue& c, const CardValue& c1) {
        // Equal ranks go by descending suit code, without looking at frozen places.
        if (rankOf(c) == rankOf(c1))
            return suitOf(c1) < suitOf(c);
        return frozenRankOf(c1) < frozenRankOf(c);
    });
}

int takeJokerPlace(const Group& column, CardValue& card) {
    const int i = Trevolo::findJolly(column, card.code);
    if (i == -1)
        return -1;
    const CardValue& joker = column[std::size_t(i)];
    // An ace replacing a joker frozen at 14 must count high, so it takes the joker's current
    // place. At a frozen rank of 1 its own rank already fits.
    if (rankOf(card) == 1 && frozenRankOf(joker) != 1) {
        card.valoreOrd = joker.valoreOrd == -1 ? rankOf(joker) : joker.valoreOrd;
        card.mySemeOrder = joker.mySemeOrder;
    }
    return i;
}

}  // namespace trevolo::valuemelds
