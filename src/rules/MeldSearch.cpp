#include "rules/MeldSearch.h"

#include <algorithm>
#include <bit>

#include "rules/MeldJudge.h"

namespace trevolo {

namespace {

using Mask = MeldSearch::Mask;

Mask bit(int k) {
    return Mask{1} << k;
}

int countOf(Mask m) {
    return std::popcount(m);
}

// A group judged on the side: order ranks go to a scratch copy, the cards stay untouched.
template <class Source>
struct ScratchView {
    const Source* src[MeldSearch::MAX_CARDS];
    int ord[MeldSearch::MAX_CARDS];
    int n = 0;

    void add(const Source* s, int ordRank) {
        src[n] = s;
        ord[n] = ordRank;
        ++n;
    }
    int size() const { return n; }
    int valore(int i) const { return src[i]->valore; }
    int seme(int i) const { return src[i]->seme; }
    bool frozen(int i) const { return src[i]->valoreOrdFreez != -1; }
    int frozenRank(int i) const {
        return src[i]->valoreOrdFreez == -1 ? src[i]->valore : src[i]->valoreOrdFreez;
    }
    int ordRank(int i) const { return ord[i]; }
    void place(int i, int ordRank, int /*ordSuit*/, bool /*inSet*/) { ord[i] = ordRank; }
};

// What a group in rank order must hold so far to be able to end as a meld: naturals of one
// rank in distinct suits, or of one suit in rising ranks with at most one one-rank gap after
// a leading ace; a natural card first; at most one joker, last.
struct MeldPrefix {
    int count = 0;
    int naturals = 0;
    bool joker = false;
    bool isSet = false;
    bool gapUsed = false;
    int firstRank = 0;
    int firstSuit = 0;
    int lastRank = 0;
    int lastSuit = 0;

    template <class F>
    bool accepts(const F& f, MeldPrefix& next) const {
        next = *this;
        ++next.count;
        if (f.valore == judge::kJolly) {
            next.joker = true;
            return !joker && naturals > 0 && !(isSet && next.count > 4);
        }
        ++next.naturals;
        if (naturals == 0) {
            next.firstRank = next.lastRank = f.valore;
            next.firstSuit = next.lastSuit = f.seme;
            return true;
        }
        if (naturals == 1 && f.valore == firstRank) {
            next.isSet = true;
            next.lastSuit = f.seme;
            return f.seme != firstSuit;
        }
        if (isSet) {
            next.lastSuit = f.seme;
            return f.valore == firstRank && f.seme != lastSuit && next.count <= 4;
        }
        if (f.seme != firstSuit)
            return false;
        next.lastRank = f.valore;
        if (naturals == 1 && firstRank == judge::kAce)
            return true;  // the run proper starts after the ace
        const int step = f.valore - lastRank;
        if (step == 2 && !gapUsed) {
            next.gapUsed = true;
            return true;
        }
        return step == 1;
    }
};

// Coherent: every natural card has the suit or the rank of the first one.
struct CoherentPrefix {
    bool hasRef = false;
    int rank = 0;
    int suit = 0;

    template <class F>
    bool accepts(const F& f, CoherentPrefix& next) const {
        next = *this;
        if (f.valore == judge::kJolly)
            return true;
        if (!hasRef) {
            next = {true, f.valore, f.seme};
            return true;
        }
        return f.seme == suit || f.valore == rank;
    }
};

// Groups of `left` more cards from index `from` on, in lexicographic order of positions,
// which is the order in which the breadth-first generator first builds them.
template <class Prefix, class F, class Emit>
void walk(const std::vector<F>& facts, int from, int left, Mask chosen, const Prefix& p,
          Emit& emit) {
    if (left == 0) {
        emit(chosen);
        return;
    }
    const int n = int(facts.size());
    for (int k = from; k <= n - left; ++k) {
        Prefix next;
        if (p.accepts(facts[k], next))
            walk(facts, k + 1, left - 1, chosen | bit(k), next, emit);
    }
}

}  // namespace

MeldSearch::MeldSearch(const std::vector<Card*>& cards) {
    std::vector<int> order(cards.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&cards](int a, int b) {
        const Card& x = *cards[a];
        const Card& y = *cards[b];
        return x.valore != y.valore ? x.valore < y.valore : x.seme < y.seme;
    });
    for (int pos : order) {
        const Card& c = *cards[pos];
        cards_.push_back(cards[pos]);
        inputPos_.push_back(pos);
        facts_.push_back({c.valore, c.seme, c.dorso, c.valoreOrdFreez, c.getMyValoreOrd()});
    }
    all_ = cards_.size() >= 64 ? ~Mask{0} : bit(int(cards_.size())) - 1;
    bySize_.resize(cards_.size() + 1);
    built_.resize(cards_.size() + 1, false);
}

Mask MeldSearch::maskOf(const std::vector<Card*>& group) const {
    Mask m = 0;
    for (const Card* g : group) {
        for (int k = 0; k < size(); ++k) {
            const Facts& f = facts_[k];
            if (f.valore == g->valore && f.seme == g->seme && f.dorso == g->dorso)
                m |= bit(k);
        }
    }
    return m;
}

std::vector<Card*> MeldSearch::inRankOrder(Mask group) const {
    std::vector<Card*> out;
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            out.push_back(cards_[k]);
    }
    return out;
}

std::vector<Card*> MeldSearch::inInputOrder(Mask group) const {
    std::vector<int> positions;
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            positions.push_back(k);
    }
    std::sort(positions.begin(), positions.end(),
              [this](int a, int b) { return inputPos_[a] < inputPos_[b]; });
    std::vector<Card*> out;
    for (int k : positions)
        out.push_back(cards_[k]);
    return out;
}

int MeldSearch::judge(Mask group) const {
    ScratchView<Facts> view;
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            view.add(&facts_[k], facts_[k].ordRank);
    }
    return judge::judgeMeld(view);
}

int MeldSearch::judgeGroup(const std::vector<Card*>& group) {
    if (group.size() > std::size_t(MAX_CARDS))
        return 0;
    ScratchView<Card> view;
    for (const Card* c : group)
        view.add(c, c->getMyValoreOrd());
    return judge::judgeMeld(view);
}

const std::vector<MeldSearch::Meld>& MeldSearch::melds(int size) {
    std::vector<Meld>& list = bySize_[size];
    if (!built_[size]) {
        built_[size] = true;
        auto keep = [this, &list](Mask m) {
            const int points = judge(m);
            if (points > 0)
                list.push_back({m, points});
        };
        walk(facts_, 0, size, 0, MeldPrefix{}, keep);
    }
    return list;
}

std::vector<Mask> MeldSearch::coherentGroups(int size) const {
    std::vector<Mask> out;
    if (size < 1 || size > this->size())
        return out;
    auto keep = [&out](Mask m) { out.push_back(m); };
    walk(facts_, 0, size, 0, CoherentPrefix{}, keep);
    return out;
}

int MeldSearch::exactRest(Mask rest) {
    // Four or five cards: only the whole of them can complete the split; three: the same.
    if (countOf(rest) <= 5)
        return judge(rest);
    if (auto it = exactMemo_.find(rest); it != exactMemo_.end())
        return it->second.points;
    Step step;
    for (const Meld& m : melds(3)) {
        if ((m.cards & ~rest) != 0)
            continue;
        const int b = exactRest(rest & ~m.cards);
        if (b > 0) {
            step = {m.points + b, m.cards};
            break;
        }
    }
    exactMemo_[rest] = step;
    return step.points;
}

std::vector<Mask> MeldSearch::exactMelds(Mask rest) const {
    std::vector<Mask> out;
    while (countOf(rest) > 5) {
        const Mask first = exactMemo_.at(rest).first;
        out.push_back(first);
        rest &= ~first;
    }
    out.push_back(rest);
    return out;
}

int MeldSearch::greedyPoints(Mask rest) {
    const int n = countOf(rest);
    if (n <= 2)
        return 0;
    if (auto it = greedyMemo_.find(rest); it != greedyMemo_.end())
        return it->second.points;
    Step step;
    const int largest = (n == 4 || n == 5) ? n : 3;
    for (int s = 3; s <= largest && step.first == 0; ++s) {
        for (const Meld& m : melds(s)) {
            if ((m.cards & ~rest) == 0) {
                step = {m.points + greedyPoints(rest & ~m.cards), m.cards};
                break;
            }
        }
    }
    greedyMemo_[rest] = step;
    return step.points;
}

MeldSearch::Split MeldSearch::greedyRest(Mask rest) {
    Split split;
    split.points = greedyPoints(rest);
    split.left = rest;
    if (countOf(rest) <= 2)
        return split;
    while (countOf(rest) > 2) {
        const Mask first = greedyMemo_.at(rest).first;
        if (first == 0)
            break;
        split.melds.push_back(first);
        rest &= ~first;
    }
    split.left = rest;
    // Leftovers below the first level come from a remainder put in rank order.
    split.leftSorted = !split.melds.empty();
    return split;
}

MeldSearch::Split MeldSearch::exactFirst(int size) {
    Split split;
    if (size < 3 || size > this->size())
        return split;
    for (const Meld& m : melds(size)) {
        const Mask rest = all_ & ~m.cards;
        const int n = countOf(rest);
        if (n == 0) {
            split.points = m.points;
            split.melds = {m.cards};
            return split;
        }
        if (n <= 2)
            continue;
        const int b = exactRest(rest);
        if (b > 0) {
            split.points = m.points + b;
            split.melds = {m.cards};
            for (Mask r : exactMelds(rest))
                split.melds.push_back(r);
            return split;
        }
    }
    return split;
}

MeldSearch::Split MeldSearch::greedyFirst(int size) {
    Split best;
    if (size < 3 || size > this->size())
        return best;
    Mask bestFirst = 0;
    for (const Meld& m : melds(size)) {
        const int b = m.points + greedyPoints(all_ & ~m.cards);
        if (b > best.points) {
            best.points = b;
            bestFirst = m.cards;
        }
    }
    if (bestFirst == 0)
        return best;
    Split rest = greedyRest(all_ & ~bestFirst);
    best.melds = {bestFirst};
    best.melds.insert(best.melds.end(), rest.melds.begin(), rest.melds.end());
    best.left = rest.left;
    best.leftSorted = rest.leftSorted;
    return best;
}

}  // namespace trevolo
