#include "rules/MeldSearch.h"

#include <algorithm>
#include <bit>

#include "cards/UtilGame.h"
#include "rules/MeldJudge.h"

namespace trevolo {

namespace {

using Mask = MeldSearch::Mask;

Mask bit(int k) {
    return Mask{1} << k;
}

// Every one of n cards.
Mask allOf(int n) {
    return n >= 64 ? ~Mask{0} : bit(n) - 1;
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
    // Stores the rank so that a later ordRank returns it; the suit and set flag are dropped, as
    // the view has no way to read them back.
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

    // Works on a copy, so sibling branches can start from the same prefix; next means something
    // only after true. Passing is necessary, not sufficient: findMelds still has the finished
    // group judged.
    template <class F>
    bool accepts(const F& f, MeldPrefix& next) const {
        next = *this;
        ++next.count;
        if (next.count > judge::kMaxMeldCards)
            return false;
        // A joker may be the fourth card of a set but not the fifth; in a run, kMaxMeldCards is
        // the only limit on size.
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
        // The second natural decides the kind: the same rank starts a set, anything else goes on
        // to the run tests.
        if (naturals == 1 && f.valore == firstRank) {
            next.isSet = true;
            next.lastSuit = f.seme;
            return f.seme != firstSuit;
        }
        // Comparing with the last suit is enough because cards of one rank arrive in suit order:
        // suits 0, 1, 1 fail at the third card.
        if (isSet) {
            next.lastSuit = f.seme;
            return f.valore == firstRank && f.seme != lastSuit && next.count <= 4;
        }
        if (f.seme != firstSuit)
            return false;
        next.lastRank = f.valore;
        if (naturals == 1 && firstRank == judge::kAce)
            return true;  // the run proper starts after the ace
        // Ranks 5, 6, 8 pass and use up the gap, so a following 10 is refused. A repeated rank
        // gives step 0 and is refused too.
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

    // Compares with the first natural alone, so rank 5 suit 0, rank 5 suit 1 and rank 9 suit 0
    // pass although the last two share nothing.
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

// Where each rank ends among cards in rank order: the jokers come last.
struct RankEnds {
    int end[judge::kJolly + 2] = {};  // first position above the rank

    template <class F>
    explicit RankEnds(const std::vector<F>& facts) {
        int k = 0;
        for (int r = 0; r <= judge::kJolly + 1; ++r) {
            while (k < int(facts.size()) && facts[std::size_t(k)].valore <= r)
                ++k;
            end[r] = k;
        }
    }
    int jokers() const { return end[judge::kJolly - 1]; }
};

// The first position past the natural cards that may follow the prefix: after a natural
// card (but a leading ace) none more than two ranks above it; in a set, none of another
// rank; in a run, none past the next rank once the gap is used or where no joker could fill
// it (no group with an unfilled gap is a meld).
int naturalEndAfter(const MeldPrefix& p, const RankEnds& ends, int n) {
    if (p.naturals == 0 || (p.naturals == 1 && p.firstRank == judge::kAce))
        return n;
    if (p.isSet)
        return ends.end[p.firstRank];
    const bool gapMayBeFilled = !p.gapUsed && ends.jokers() < n;
    return ends.end[std::min(p.lastRank + (gapMayBeFilled ? 2 : 1), judge::kJolly + 1)];
}

// Every group of any size that can still become a meld, each once, in lexicographic order
// of positions: within one size that is again the generator's order. The natural cards that
// cannot follow a prefix are passed over: the prefix would refuse each of them, or no group
// with one of them is a meld.
template <class F, class Emit>
void walkMelds(const std::vector<F>& facts, const RankEnds& ends, int from, Mask chosen,
               const MeldPrefix& p, Emit& emit) {
    const int n = int(facts.size());
    const int naturalEnd = naturalEndAfter(p, ends, n);
    const int jokers = ends.jokers();
    for (int k = from; k < n; ++k) {
        if (k >= naturalEnd && k < jokers)
            k = jokers;
        if (k >= n)
            break;
        MeldPrefix next;
        if (p.accepts(facts[std::size_t(k)], next)) {
            emit(chosen | bit(k), next.count);
            walkMelds(facts, ends, k + 1, chosen | bit(k), next, emit);
        }
    }
}

}  // namespace

MeldSearch::MeldSearch(const std::vector<Card*>& cards) {
    facts_.reserve(cards.size());
    inputPos_.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card* c = cards[i];
        putInRankOrder({c->valore, c->seme, c->dorso, c->valoreOrdFreez, c->getMyValoreOrd()},
                       int(i));
    }
    all_ = allOf(size());
    cards_.reserve(inputPos_.size());
    for (int pos : inputPos_)
        cards_.push_back(cards[std::size_t(pos)]);
}

MeldSearch::MeldSearch(const std::vector<int>& codes) {
    facts_.reserve(codes.size());
    inputPos_.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        const int rank = UtilGame::getRealValCard(code);
        putInRankOrder({rank, UtilGame::getSemeCard(code), UtilGame::getDorsoCard(code), -1, rank},
                       int(i));
    }
    all_ = allOf(size());
    codes_.reserve(inputPos_.size());
    for (int pos : inputPos_)
        codes_.push_back(codes[std::size_t(pos)]);
}

void MeldSearch::putInRankOrder(const Facts& f, int pos) {
    // A stable insertion as each card comes: the order of a stable sort, without the buffer
    // one asks for on every search of a hand.
    const auto before = [](const Facts& x, const Facts& y) {
        return x.valore != y.valore ? x.valore < y.valore : x.seme < y.seme;
    };
    facts_.push_back(f);
    inputPos_.push_back(pos);
    std::size_t j = facts_.size() - 1;
    for (; j > 0 && before(f, facts_[j - 1]); --j) {
        facts_[j] = facts_[j - 1];
        inputPos_[j] = inputPos_[j - 1];
    }
    facts_[j] = f;
    inputPos_[j] = pos;
}

// Matches rank, suit and back rather than pointers, so other objects for the same cards will do. A
// card not found adds no bit.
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
    out.reserve(std::size_t(countOf(group)));
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            out.push_back(cards_[k]);
    }
    return out;
}

std::vector<int> MeldSearch::codesInRankOrder(Mask group) const {
    std::vector<int> out;
    out.reserve(std::size_t(countOf(group)));
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            out.push_back(codes_[k]);
    }
    return out;
}

// Bit positions follow rank, so they are first sorted by input index: with inputPos_ 1, 0, 2 the
// cards are read from positions 1, 0, 2.
std::vector<Card*> MeldSearch::inInputOrder(Mask group) const {
    std::vector<int> positions;
    positions.reserve(std::size_t(countOf(group)));
    for (int k = 0; k < size(); ++k) {
        if (group & bit(k))
            positions.push_back(k);
    }
    std::sort(positions.begin(), positions.end(),
              [this](int a, int b) { return inputPos_[a] < inputPos_[b]; });
    std::vector<Card*> out;
    out.reserve(positions.size());
    for (int k : positions)
        out.push_back(cards_[k]);
    return out;
}

int MeldSearch::judge(Mask group) const {
    ScratchView<Facts> view;
    for (Mask m = group; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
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

MeldSearch::Facts MeldSearch::factsOf(const CardValue& v) {
    const int rank = UtilGame::getRealValCard(v.code);
    return {rank, UtilGame::getSemeCard(v.code), UtilGame::getDorsoCard(v.code), v.valoreOrdFreez,
            v.valoreOrd == -1 ? rank : v.valoreOrd};
}

int MeldSearch::judgeFacts(const Facts* facts, std::size_t n) {
    ScratchView<Facts> view;
    for (std::size_t i = 0; i < n; ++i)
        view.add(&facts[i], facts[i].ordRank);
    return judge::judgeMeld(view);
}

int MeldSearch::judgeGroup(const std::vector<CardValue>& group) {
    if (group.size() > std::size_t(MAX_CARDS))
        return 0;
    Facts facts[MAX_CARDS];
    for (std::size_t i = 0; i < group.size(); ++i)
        facts[i] = factsOf(group[i]);
    return judgeFacts(facts, group.size());
}

int MeldSearch::judgeWith(const std::vector<CardValue>& column, int code) {
    const std::size_t n = column.size() + 1;
    if (n > std::size_t(MAX_CARDS))
        return 0;
    // The natural cards of a meld share one rank or one suit. Most cards tried against a
    // column share neither with it, and are refused here without the sort and judgement.
    // Nor can a natural card more than two ranks from every other (an ace aside) join them:
    // a run steps one rank at a time, a joker filling one gap at most.
    if (const int rank = UtilGame::getRealValCard(code); rank != judge::kJolly) {
        const int suit = UtilGame::getSemeCard(code);
        bool sameRank = true;
        bool sameSuit = true;
        int lowest = judge::kJolly;
        int highest = 0;
        for (const CardValue& v : column) {
            const int r = UtilGame::getRealValCard(v.code);
            if (r == judge::kJolly)
                continue;
            sameRank = sameRank && r == rank;
            sameSuit = sameSuit && UtilGame::getSemeCard(v.code) == suit;
            if (!sameRank && !sameSuit)
                return 0;
            if (r != judge::kAce) {
                lowest = std::min(lowest, r);
                highest = std::max(highest, r);
            }
        }
        if (rank != judge::kAce && highest > 0 && (rank < lowest - 2 || rank > highest + 2))
            return 0;
    }
    return judgeSortedWith(column, code);
}

int MeldSearch::judgeSortedWith(const std::vector<CardValue>& column, int code) {
    const std::size_t n = column.size() + 1;
    // Rank, then suit code: the comparisons of the rank sort on cards. A column is a few
    // cards: each is put in place as it is read (equal ones keep their order, and a group
    // with two equal cards is no meld whatever their order).
    const auto before = [](const Facts& a, const Facts& b) {
        return a.valore != b.valore ? a.valore < b.valore : a.seme < b.seme;
    };
    Facts facts[MAX_CARDS];
    for (std::size_t i = 0; i < n; ++i) {
        const Facts f = i + 1 < n ? factsOf(column[i]) : factsOf(CardValue::unplaced(code));
        std::size_t j = i;
        for (; j > 0 && before(f, facts[j - 1]); --j)
            facts[j] = facts[j - 1];
        facts[j] = f;
    }
    return judgeFacts(facts, n);
}

// Zero marks a free slot, and the probing ends because put keeps at least half of the slots free.
// The returned pointer lasts until the next put, which may move the tables.
const MeldSearch::Step* MeldSearch::Memo::find(Mask key) const {
    if (keys_.empty())
        return nullptr;
    for (std::size_t i = slot(key);; i = (i + 1) & (keys_.size() - 1)) {
        if (keys_[i] == key)
            return &values_[i];
        if (keys_[i] == 0)
            return nullptr;
    }
}

void MeldSearch::Memo::put(Mask key, Step value) {
    // Counts the coming key: 64 slots hold 32 keys, and a 33rd doubles the table. The size stays a
    // power of two for the index masks, and old keys are put in again because their slots depend
    // on it.
    if (2 * (used_ + 1) > keys_.size()) {
        std::vector<Mask> oldKeys = std::move(keys_);
        std::vector<Step> oldValues = std::move(values_);
        keys_.assign(std::max<std::size_t>(kFirstSize, 2 * oldKeys.size()), 0);
        values_.assign(keys_.size(), Step{});
        used_ = 0;
        for (std::size_t i = 0; i < oldKeys.size(); ++i) {
            if (oldKeys[i] != 0)
                put(oldKeys[i], oldValues[i]);
        }
    }
    std::size_t i = slot(key);
    while (keys_[i] != 0 && keys_[i] != key)
        i = (i + 1) & (keys_.size() - 1);
    if (keys_[i] == 0)
        ++used_;
    keys_[i] = key;
    values_[i] = value;
}

// Takes high bits of the product and cuts them to the table size. With no table the mask would be
// all ones, so find tests for that and put grows first.
std::size_t MeldSearch::Memo::slot(Mask key) const {
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys_.size() - 1);
}

std::optional<bool> MeldSearch::Answers::find(Mask rest, int cards) {
    if (!denseTried_) {
        denseTried_ = true;
        if (cards <= kMaxDenseCards)
            dense_.assign(std::size_t{1} << cards, 0);
    }
    if (!dense_.empty()) {
        const std::uint8_t known = dense_[std::size_t(rest)];
        return known == 0 ? std::nullopt : std::optional<bool>(known == 2);
    }
    if (const Step* known = sparse_.find(rest))
        return known->points > 0;
    return std::nullopt;
}

void MeldSearch::Answers::put(Mask rest, bool answer) {
    if (!dense_.empty())
        dense_[std::size_t(rest)] = answer ? 2 : 1;
    else
        sparse_.put(rest, {answer ? 1 : 0, 0});
}

void MeldSearch::findMelds() {
    if (meldsFound_)
        return;
    meldsFound_ = true;
    static_assert(kMaxMeldSize == judge::kMaxMeldCards);
    std::vector<Meld> found;
    found.reserve(32);
    auto keep = [this, &found](Mask m, int count) {
        if (count < 3)
            return;
        const int points = judge(m);
        if (points > 0) {
            found.push_back({m, points, count});
            coverable_ |= m;
        }
    };
    walkMelds(facts_, RankEnds(facts_), 0, 0, MeldPrefix{}, keep);
    // Found in lexicographic order, so by lowest card: put by size in the order found, they
    // stand by size, then lowest card, then that order.
    int sizeStart[judge::kMaxMeldCards + 2] = {};
    for (const Meld& m : found)
        ++sizeStart[m.size + 1];
    for (int size = 1; size <= judge::kMaxMeldCards + 1; ++size)
        sizeStart[size] += sizeStart[size - 1];
    melds_.resize(found.size());
    for (const Meld& m : found)
        melds_[std::size_t(sizeStart[m.size]++)] = m;
    const int n = size();
    runStart_.assign((n + 1) * (n + 1) + 1, 0);
    for (const Meld& m : melds_) {
        ++runStart_[m.size * (n + 1) + std::countr_zero(m.cards) + 1];
        lowestOf_[m.size] |= m.cards & (~m.cards + 1);
    }
    for (std::size_t i = 1; i < runStart_.size(); ++i)
        runStart_[i] += runStart_[i - 1];
}

// The size must not exceed the number of cards, or the index leaves the table. visit may search
// again from inside, since the list no longer changes once built.
template <class Visit>
bool MeldSearch::forEachMeldFrom(int size, int lowest, Mask within, Visit&& visit) {
    findMelds();
    const int run = size * (this->size() + 1) + lowest;
    for (int i = runStart_[run]; i < runStart_[run + 1]; ++i) {
        const Meld& m = melds_[i];
        if ((m.cards & ~within) == 0 && visit(m))
            return true;
    }
    return false;
}

template <class Visit>
bool MeldSearch::forEachMeld(int size, Mask within, Visit&& visit) {
    // By lowest card, then in order: the generator's order restricted to `within`. Only the
    // lowest cards of some meld of that size begin any.
    findMelds();
    if (size < 0 || size > kMaxMeldSize)
        return false;
    for (Mask left = within & lowestOf_[size]; left != 0; left &= left - 1) {
        if (forEachMeldFrom(size, std::countr_zero(left), within, visit))
            return true;
    }
    return false;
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
    if (const Step* known = exactMemo_.find(rest))
        return known->points;
    Step step;
    const int n = countOf(rest);
    if (n <= 5) {
        // Three to five cards: only the whole of them can complete the split.
        step = {judge(rest), rest};
    } else if (canSplit(rest, n)) {
        // The first meld, in order, after which the rest still splits.
        forEachMeld(3, rest, [this, rest, n, &step](const Meld& m) {
            if (!canSplit(rest & ~m.cards, n - 3))
                return false;
            step = {m.points + exactRest(rest & ~m.cards), m.cards};
            return true;
        });
    }
    exactMemo_.put(rest, step);
    return step.points;
}

bool MeldSearch::canSplit(Mask rest, int n) {
    findMelds();
    if ((rest & ~coverable_) != 0)
        return false;
    if (const std::optional<bool> known = canSplitMemo_.find(rest, size()))
        return *known;
    bool ok = false;
    if (n <= 5) {
        // Three to five cards: only the whole of them can be the last meld.
        ok = judge(rest) > 0;
    } else {
        // The lowest card is in one of the 3-card melds, or in the last meld, whose size
        // the count fixes (three cards at a time come off until five or fewer remain).
        const int lowest = std::countr_zero(rest);
        const int lastSize = 3 + (n - 3) % 3;
        ok = forEachMeldFrom(
                 3, lowest, rest,
                 [this, rest, n](const Meld& m) { return canSplit(rest & ~m.cards, n - 3); }) ||
             forEachMeldFrom(lastSize, lowest, rest,
                             [this, rest](const Meld& m) { return inThrees(rest & ~m.cards); });
    }
    canSplitMemo_.put(rest, ok);
    return ok;
}

bool MeldSearch::inThrees(Mask rest) {
    if (rest == 0)
        return true;
    if (const std::optional<bool> known = inThreesMemo_.find(rest, size()))
        return *known;
    const bool ok = forEachMeldFrom(3, std::countr_zero(rest), rest, [this, rest](const Meld& m) {
        return inThrees(rest & ~m.cards);
    });
    inThreesMemo_.put(rest, ok);
    return ok;
}

// Call after exactRest(rest) has returned more than 0: that leaves a record for each remainder
// above five cards met here. The final three to five cards form one meld.
std::vector<Mask> MeldSearch::exactMelds(Mask rest) const {
    std::vector<Mask> out;
    while (countOf(rest) > 5) {
        const Mask first = exactMemo_.find(rest)->first;
        out.push_back(first);
        rest &= ~first;
    }
    out.push_back(rest);
    return out;
}

// Takes the first meld found and never goes back on it. With five cards it tries sizes 3, 4 and 5
// and stops at the first that has a meld, so two cards may stay over even when all five form one.
int MeldSearch::greedyPoints(Mask rest) {
    if (const Step* known = greedyMemo_.find(rest))
        return known->points;
    const int n = countOf(rest);
    if (n <= 2)
        return 0;
    Step step;
    const int largest = (n == 4 || n == 5) ? n : 3;
    for (int s = 3; s <= largest && step.first == 0; ++s) {
        forEachMeld(s, rest, [this, rest, &step](const Meld& m) {
            step = {m.points + greedyPoints(rest & ~m.cards), m.cards};
            return true;
        });
    }
    greedyMemo_.put(rest, step);
    return step.points;
}

// greedyPoints has stored a record for each remainder of three or more cards on this path, so the
// lookup below succeeds. A record without a first meld ends the path.
MeldSearch::Split MeldSearch::greedyRest(Mask rest) {
    Split split;
    split.points = greedyPoints(rest);
    split.left = rest;
    if (countOf(rest) <= 2)
        return split;
    while (countOf(rest) > 2) {
        const Mask first = greedyMemo_.find(rest)->first;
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

// Stops at the first meld whose remaining cards split completely. One or two cards left over
// cannot form a meld, so that candidate is passed over.
MeldSearch::Split MeldSearch::exactFirst(int size) {
    Split split;
    if (size < 3 || size > this->size())
        return split;
    forEachMeld(size, all_, [this, &split](const Meld& m) {
        const Mask rest = all_ & ~m.cards;
        const int n = countOf(rest);
        if (n == 0) {
            split.points = m.points;
            split.melds = {m.cards};
            return true;
        }
        if (n <= 2)
            return false;
        const int b = exactRest(rest);
        if (b > 0) {
            split.points = m.points + b;
            split.melds = {m.cards};
            for (Mask r : exactMelds(rest))
                split.melds.push_back(r);
        }
        return b > 0;
    });
    return split;
}

MeldSearch::Split MeldSearch::greedyFirst(int size) {
    Split best;
    if (size < 3 || size > this->size())
        return best;
    Mask bestFirst = 0;
    // Returning false makes the loop see all melds of this size; on equal points the earlier one
    // stays. The list of melds is built once, after the loop, for the winner.
    forEachMeld(size, all_, [this, &best, &bestFirst](const Meld& m) {
        const int b = m.points + greedyPoints(all_ & ~m.cards);
        if (b > best.points) {
            best.points = b;
            bestFirst = m.cards;
        }
        return false;
    });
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
