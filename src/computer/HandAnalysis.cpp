#include "computer/HandAnalysis.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <span>

#include "cards/UtilGame.h"
#include "rules/Trevolo.h"

namespace trevolo::esperto {

namespace {

constexpr int kJolly = Card::VAL_JOLLY;
constexpr int kOpening = Trevolo::VAL_APERTURA;
// Before the opening a high card is worth a little more: it gets to 40 sooner.
constexpr double kValueWeight = 0.01;

Mask bit(int i) {
    return Mask(1) << i;
}

// The mask must not be 0: countr_zero would then give 32, which is no card's index.
int lowestIndex(Mask m) {
    return std::countr_zero(m);
}

// Cards come out in hand order. The loop stops at kMaxHand because a 32-bit mask has no bit for a
// later card.
std::vector<Card*> cardsOf(const std::vector<Card*>& cards, Mask m) {
    std::vector<Card*> out;
    for (int i = 0; i < int(cards.size()) && i < kMaxHand; ++i) {
        if (m & bit(i))
            out.push_back(cards[i]);
    }
    return out;
}

std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> out;
    out.reserve(cards.size());
    for (const Card* c : cards)
        out.push_back(codeOf(*c));
    return out;
}

// The melds grouped by their lowest card, each group in meld order, in one list.
class ByLowest {
  public:
    ByLowest(const std::vector<Meld>& melds, int n) {
        // Only the entries in use are cleared: this runs for every search.
        std::fill_n(start_.begin(), n + 1, 0);
        for (const Meld& m : melds)
            ++start_[std::size_t(lowestIndex(m.cards)) + 1];
        for (std::size_t i = 1; i <= std::size_t(n); ++i)
            start_[i] += start_[i - 1];
        order_.resize(melds.size());
        // Each group's start moves to its end as it fills, then all shift back one.
        for (int i = 0; i < int(melds.size()); ++i)
            order_[std::size_t(start_[std::size_t(lowestIndex(melds[i].cards))]++)] = i;
        for (std::size_t i = std::size_t(n); i > 0; --i)
            start_[i] = start_[i - 1];
        start_[0] = 0;
    }
    ByLowest(const ByLowest&) = delete;
    ByLowest& operator=(const ByLowest&) = delete;
    std::span<const int> operator[](int i) const {
        return {order_.data() + start_[std::size_t(i)],
                std::size_t(start_[std::size_t(i) + 1] - start_[std::size_t(i)])};
    }

  private:
    // Where each card's group begins, for the cards asked and one past the last.
    std::array<int, kMaxHand + 1> start_;
    std::vector<int> order_;
};

// The value the meld rules give a rank in a set: what an opening counts.
int cardValue(int rank) {
    // An ace counts 11 and ranks above 10 count 10, so a 7 gives 7 and a 12 gives 10.
    return rank == 1 ? 11 : std::min(rank, 10);
}

}  // namespace

int codeOf(const Card& c) {
    return UtilGame::getCodeCard(c.valore, c.seme, c.dorso);
}

// The group is taken by value, so sorting it leaves the caller's order alone.
int meldPoints(std::vector<Card*> group) {
    Trevolo::sortCardsByValore(group);
    return Trevolo::pointsOf(group);
}

Board::Board(const Observation& obs) {
    forget();
    for (int code : obs.hand)
        hand.push_back(make(code));
    for (const auto& column : obs.table) {
        std::vector<Card*> cards;
        for (const TableCard& t : column) {
            Card* c = make(t.code);
            c->valoreOrd = t.ordRank;
            c->mySemeOrder = t.ordSuit;
            c->valoreOrdFreez = t.frozenRank;
            c->mySemeOrderFreez = t.frozenSuit;
            cards.push_back(c);
        }
        columns.push_back(std::move(cards));
    }
}

Card* Board::make(int code) {
    if (pool_.empty() || pool_.back().size() == kBlock) {
        pool_.emplace_back();
        pool_.back().reserve(kBlock);
    }
    std::vector<Card>& block = pool_.back();
    block.emplace_back(UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                       UtilGame::getDorsoCard(code));
    return &block.back();
}

void Board::forget() const {
    sortedKnown_ = false;
    pending_.fill(-1);
    fit_.fill(kUnknown);
    joker_.fill(kUnknown);
}

namespace {

// Where a card's answers are kept: by its code, or nowhere for a card with no code.
int slotOf(const Card& c) {
    const int code = codeOf(c);
    return code >= 1 && code <= 108 ? code : 0;
}

}  // namespace

bool Board::fitsColumn(int k, Card* c) const {
    if (!sortedKnown_) {
        sorted_ = columns;
        for (std::vector<Card*>& column : sorted_)
            Trevolo::sortCardsByValore(column);
        sortedKnown_ = true;
    }
    const auto before = [](const Card* a, const Card* b) {
        return Trevolo::sortByValore(a, b) < 0;
    };
    // A column's cards differ in rank or suit, and the rank order of so few cards keeps
    // equal ones as they came: the card goes after any equal to it.
    const std::vector<Card*>& column = sorted_[std::size_t(k)];
    scratch_.assign(column.begin(), column.end());
    scratch_.insert(std::upper_bound(scratch_.begin(), scratch_.end(), c, before), c);
    return Trevolo::pointsOf(scratch_) != 0;
}

int Board::firstFit(Card* c) const {
    const int slot = slotOf(*c);
    if (slot != 0 && fit_[std::size_t(slot)] != kUnknown) {
        const int known = fit_[std::size_t(slot)];
        const int changed = pending_[std::size_t(slot)];
        if (changed == -1)
            return known;
        // Only one column changed since: the answer holds unless that column now comes first.
        pending_[std::size_t(slot)] = -1;
        if ((known == -1 || changed < known) && fitsColumn(changed, c))
            fit_[std::size_t(slot)] = changed;
        return fit_[std::size_t(slot)];
    }
    int found = -1;
    for (int k = 0; k < int(columns.size()) && found == -1; ++k) {
        if (fitsColumn(k, c))
            found = k;
    }
    if (slot != 0) {
        fit_[std::size_t(slot)] = found;
        pending_[std::size_t(slot)] = -1;
    }
    return found;
}

void Board::columnChanged(int column) const {
    joker_.fill(kUnknown);
    if (sortedKnown_) {
        if (column == int(sorted_.size()))
            sorted_.emplace_back();
        sorted_[std::size_t(column)] = columns[std::size_t(column)];
        Trevolo::sortCardsByValore(sorted_[std::size_t(column)]);
    }
    for (std::size_t code = 0; code < fit_.size(); ++code) {
        const int known = fit_[code];
        if (known == kUnknown || (known != -1 && known < column))
            continue;
        // An earlier column still takes it first; a card this column took may no longer
        // fit it; for the rest, this column alone is to be tried again.
        if (known == column || (pending_[code] != -1 && pending_[code] != column)) {
            fit_[code] = kUnknown;
            pending_[code] = -1;
        } else {
            pending_[code] = column;
        }
    }
}

bool Board::replacesJoker(const Card* c) const {
    if (c->valore == kJolly)
        return false;
    const int slot = slotOf(*c);
    if (slot != 0 && joker_[std::size_t(slot)] != kUnknown)
        return joker_[std::size_t(slot)] == 1;
    const bool found = std::any_of(
        columns.begin(), columns.end(),
        [c](const std::vector<Card*>& column) { return Trevolo::findJolly(column, c) != -1; });
    if (slot != 0)
        joker_[std::size_t(slot)] = found ? 1 : 0;
    return found;
}

void Board::attach(int column, Card* c) {
    std::vector<Card*> list = columns[column];
    list.push_back(c);
    note(list);
    if (trials_ > 0)
        oldColumns_.emplace_back(column, columns[column]);
    Trevolo::sortCardsByValore(list);
    Trevolo::chkCombinaziona(list);
    for (Card* x : list)
        x->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(list);
    columns[column] = std::move(list);
    columnChanged(column);
}

void Board::layColumn(std::vector<Card*> meld) {
    note(meld);
    Trevolo::sortCardsByValore(meld);
    if (Trevolo::chkCombinaziona(meld) < 1)
        return;
    for (Card* x : meld)
        x->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(meld);
    columns.push_back(std::move(meld));
    columnChanged(int(columns.size()) - 1);
}

Board::Trial::Trial(Board& board)
    : board_(board),
      columns_(board.oldColumns_.size()),
      places_(board.oldPlaces_.size()),
      laid_(board.columns.size()),
      fit_(board.fit_),
      pending_(board.pending_),
      joker_(board.joker_) {
    ++board_.trials_;
}

Board::Trial::~Trial() {
    Board& b = board_;
    const bool changed = b.oldPlaces_.size() != places_ || b.columns.size() != laid_ ||
                         b.oldColumns_.size() != columns_;
    while (b.oldPlaces_.size() > places_) {
        const Places& p = b.oldPlaces_.back();
        p.card->valoreOrd = p.valoreOrd;
        p.card->mySemeOrder = p.mySemeOrder;
        p.card->valoreOrdFreez = p.valoreOrdFreez;
        p.card->mySemeOrderFreez = p.mySemeOrderFreez;
        p.card->isJollyTris = p.isJollyTris;
        b.oldPlaces_.pop_back();
    }
    while (b.oldColumns_.size() > columns_) {
        auto& [k, cards] = b.oldColumns_.back();
        b.columns[std::size_t(k)] = std::move(cards);
        b.oldColumns_.pop_back();
    }
    b.columns.resize(laid_);
    if (changed) {
        b.fit_ = fit_;
        b.pending_ = pending_;
        b.joker_ = joker_;
        b.sortedKnown_ = false;
    }
    --b.trials_;
}

void Board::note(const std::vector<Card*>& cards) {
    if (trials_ == 0)
        return;
    for (Card* c : cards)
        oldPlaces_.push_back({c, c->valoreOrd, c->mySemeOrder, c->valoreOrdFreez,
                              c->mySemeOrderFreez, c->isJollyTris});
}

// Rank 14 is read as the ace. Ranks and suits out of range give 0, so a caller may ask about the
// neighbours of a run's ends, such as rank 0, without testing first.
int Unseen::at(int rank, int suit) const {
    if (rank == 14)
        rank = 1;
    if (rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return 0;
    return cards[rank][suit];
}

bool CodeSet::insert(int code) {
    if (code >= 0 && code < kFlags) {
        const bool fresh = !in_[std::size_t(code)];
        in_[std::size_t(code)] = true;
        return fresh;
    }
    if (contains(code))
        return false;
    others_.push_back(code);
    return true;
}

bool CodeSet::contains(int code) const {
    if (code >= 0 && code < kFlags)
        return in_[std::size_t(code)];
    return std::find(others_.begin(), others_.end(), code) != others_.end();
}

Unseen unseenBy(const Observation& obs) {
    Unseen u;
    for (int r = 1; r <= 13; ++r)
        u.cards[r].fill(2);
    u.jokers = 4;
    CodeSet seen;
    const auto see = [&](int code) {
        if (!seen.insert(code))
            return;
        const int rank = UtilGame::getRealValCard(code);
        if (rank == kJolly)
            --u.jokers;
        else if (rank >= 1 && rank <= 13)
            --u.cards[rank][UtilGame::getSemeCard(code)];
    };
    for (int code : obs.hand)
        see(code);
    for (int code : obs.pile)
        see(code);
    for (const auto& column : obs.table) {
        for (const TableCard& t : column)
            see(t.code);
    }
    // What another seat took from the pile and has not shown since is in its hand.
    for (const PileEvent& e : obs.history) {
        if (e.taken && e.seat != obs.seat)
            see(e.code);
    }
    return u;
}

namespace {

// Every meld among the cards, or with with >= 0 only those holding card with: a natural card
// is in no set of another rank and no run of another suit, so only its own are looked at.
void meldsAmong(const std::vector<Card*>& all, int with, std::vector<Meld>& out) {
    const int n = std::min<int>(int(all.size()), kMaxHand);
    const bool natural = with >= 0 && with < n && all[with]->valore != kJolly;
    const int onlyRank = natural ? all[with]->valore : 0;
    const int onlySuit = natural ? all[with]->seme : -1;
    // Working lists kept from call to call: this runs for every card weighed.
    thread_local std::vector<int> jokers;
    thread_local std::vector<Mask> candidates;
    thread_local std::vector<Card*> group;
    jokers.clear();
    candidates.clear();
    // [rank 1..13][suit]: the hand's copies; a rank and suit has two cards at most.
    struct Copies {
        int count = 0;
        std::array<int, 2> at{};
    };
    // Kept too, and put back to empty at the end by the same cards that filled it.
    thread_local std::array<std::array<Copies, 4>, 14> by{};
    for (int i = 0; i < n; ++i) {
        const Card* c = all[i];
        if (c->valore == kJolly) {
            jokers.push_back(i);
        } else if (c->valore >= 1 && c->valore <= 13 && c->seme >= 0 && c->seme < 4) {
            Copies& k = by[c->valore][c->seme];
            if (k.count < 2)
                k.at[k.count++] = i;
        }
    }
    auto addWithJokers = [&](Mask natural, int naturals, int minPlain, int maxPlain, int minJoker,
                             int maxJoker) {
        if (naturals >= minPlain && naturals <= maxPlain)
            candidates.push_back(natural);
        if (naturals >= minJoker && naturals <= maxJoker) {
            for (int j : jokers)
                candidates.push_back(natural | bit(j));
        }
    };
    // Sets: one card of each suit chosen, or none; a joker may make the third or fourth.
    for (int r = 1; r <= 13; ++r) {
        if (onlyRank != 0 && r != onlyRank)
            continue;
        // Choice 0 is none, then each copy.
        const auto pick = [&](int s, int choice) {
            return choice == 0 ? -1 : by[r][s].at[choice - 1];
        };
        for (int a = 0; a <= by[r][0].count; ++a)
            for (int b = 0; b <= by[r][1].count; ++b)
                for (int c = 0; c <= by[r][2].count; ++c)
                    for (int d = 0; d <= by[r][3].count; ++d) {
                        Mask m = 0;
                        int count = 0;
                        for (int i : {pick(0, a), pick(1, b), pick(2, c), pick(3, d)}) {
                            if (i >= 0) {
                                m |= bit(i);
                                ++count;
                            }
                        }
                        addWithJokers(m, count, 3, 4, 2, 3);
                    }
    }
    // Runs: a window of ranks (14 is the ace above the king) whose two ends the hand holds,
    // with at most one rank missing for a joker to fill.
    constexpr std::size_t kMaxChoices = 16;
    for (int s = 0; s < 4; ++s) {
        if (onlySuit != -1 && s != onlySuit)
            continue;
        auto copies = [&](int rank) -> const Copies& { return by[rank == 14 ? 1 : rank][s]; };
        for (int a = 1; a <= 13; ++a) {
            if (copies(a).count == 0)
                continue;
            int missing = 0;
            for (int b = a + 1; b <= 14 && b - a + 1 <= 13; ++b) {
                if (copies(b).count == 0) {
                    if (++missing > 1)
                        break;
                    continue;
                }
                // A window without the card's rank holds none of the melds asked for.
                if (onlyRank != 0 && !(a <= onlyRank && onlyRank <= b) &&
                    !(onlyRank == 1 && b == 14))
                    continue;
                const int len = b - a + 1;
                // Each rank's copy chosen in turn; twins double the choices.
                std::array<Mask, kMaxChoices> masks{};
                std::size_t count = 1;
                for (int r = a; r <= b; ++r) {
                    const Copies& c = copies(r);
                    if (c.count == 0)
                        continue;
                    const std::size_t before = count;
                    if (c.count == 2 && count * 2 <= kMaxChoices) {
                        for (std::size_t k = 0; k < before; ++k)
                            masks[before + k] = masks[k] | bit(c.at[1]);
                        count *= 2;
                    }
                    for (std::size_t k = 0; k < before; ++k)
                        masks[k] |= bit(c.at[0]);
                }
                for (std::size_t k = 0; k < count; ++k) {
                    if (missing == 0)
                        addWithJokers(masks[k], len, 3, 13, 2, 12);
                    else if (len >= 3)
                        addWithJokers(masks[k], len - 1, 99, 0, 2, 12);
                }
            }
        }
    }
    if (with >= 0) {
        const Mask needed = with < n ? bit(with) : 0;
        std::erase_if(candidates, [needed](Mask m) { return (m & needed) == 0; });
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    out.clear();
    for (Mask m : candidates) {
        group.clear();
        int j = 0;
        for (Mask rest = m; rest; rest &= rest - 1) {
            Card* c = all[lowestIndex(rest)];
            group.push_back(c);
            j += c->valore == kJolly ? 1 : 0;
        }
        Trevolo::sortCardsByValore(group);
        const int points = Trevolo::pointsOf(group);
        if (points != 0)
            out.push_back({m, points, j});
    }
    for (int i = 0; i < n; ++i) {
        const Card* c = all[i];
        if (c->valore >= 1 && c->valore <= 13 && c->seme >= 0 && c->seme < 4)
            by[c->valore][c->seme] = Copies{};
    }
}

}  // namespace

std::vector<Meld> findMelds(const std::vector<Card*>& all) {
    std::vector<Meld> out;
    meldsAmong(all, -1, out);
    return out;
}

std::vector<Meld> meldsHoldingLast(const std::vector<Card*>& cards) {
    std::vector<Meld> out;
    meldsAmong(cards, int(cards.size()) - 1, out);
    return out;
}

void meldsHoldingLast(const std::vector<Card*>& cards, std::vector<Meld>& out) {
    meldsAmong(cards, int(cards.size()) - 1, out);
}

bool mayMeldWith(const std::vector<Card*>& cards, const Card& card) {
    if (card.valore == kJolly || card.valore < 1 || card.valore > 13)
        return true;
    // A meld holds one joker at most: a set needs two more suits of the rank, or one and a
    // joker; a run three ranks in a row, or two at most two apart and a joker.
    int jokers = 0;
    std::array<bool, 4> suits{};
    std::array<bool, 18> ranks{};  // the card's suit, the ace at 1 and 14, two spare each end
    for (const Card* c : cards) {
        if (c->valore == kJolly) {
            ++jokers;
        } else if (c->valore == card.valore && c->seme != card.seme && c->seme >= 0 &&
                   c->seme < 4) {
            suits[std::size_t(c->seme)] = true;
        } else if (c->seme == card.seme && c->valore >= 1 && c->valore <= 13) {
            ranks[std::size_t(c->valore) + 1] = true;
            if (c->valore == 1)
                ranks[15] = true;
        }
    }
    const int others = int(suits[0]) + int(suits[1]) + int(suits[2]) + int(suits[3]);
    if (others >= 2 || (others == 1 && jokers > 0))
        return true;
    const auto at = [&](int rank) { return ranks[std::size_t(rank) + 1]; };
    for (int r : {card.valore, card.valore == 1 ? 14 : card.valore}) {
        if ((at(r - 2) && at(r - 1)) || (at(r - 1) && at(r + 1)) || (at(r + 1) && at(r + 2)))
            return true;
        if (jokers > 0 && (at(r - 2) || at(r - 1) || at(r + 1) || at(r + 2)))
            return true;
    }
    return false;
}

bool nearAny(const Card& card, const std::vector<Card*>& cards) {
    for (const Card* y : cards) {
        if (y->valore == kJolly)
            continue;
        if (y->valore == card.valore)
            return true;
        if (y->seme != card.seme)
            continue;
        const int d = std::abs(y->valore - card.valore);
        if (d <= 2 || d >= 11)  // the ace also stands above the king
            return true;
    }
    return false;
}

namespace {

bool plainNatural(const Card& c) {
    return c.valore >= 1 && c.valore <= 13 && c.seme >= 0 && c.seme < 4;
}

}  // namespace

HandFaces::HandFaces(const std::vector<Card*>& cards) : cards_(&cards) {
    for (const Card* c : cards) {
        if (c->valore == kJolly) {
            ++jokers_;
        } else if (plainNatural(*c)) {
            suitRanks_[std::size_t(c->seme)] |= std::uint16_t(1u << c->valore);
            rankSuits_[std::size_t(c->valore)] |= std::uint8_t(1u << c->seme);
        } else {
            plain_ = false;
        }
    }
}

bool HandFaces::near(const Card& card) const {
    if (!plain_ || !plainNatural(card))
        return nearAny(card, *cards_);
    const int r = card.valore;
    if (rankSuits_[std::size_t(r)] != 0)
        return true;
    // Ranks within two, and those eleven or more away.
    const unsigned ranks = suitRanks_[std::size_t(card.seme)];
    const unsigned close = ((0x1Fu << 2) << r) >> 4;  // bits r-2 .. r+2
    const unsigned far = (r > 11 ? (1u << (r - 10)) - 1 : 0) | (r + 11 <= 13 ? ~0u << (r + 11) : 0);
    return (ranks & (close | far)) != 0;
}

bool HandFaces::mayMeldWith(const Card& card) const {
    if (card.valore == kJolly || card.valore < 1 || card.valore > 13)
        return true;
    if (!plain_ || !plainNatural(card))
        return esperto::mayMeldWith(*cards_, card);
    const int r = card.valore;
    const unsigned suits = unsigned(rankSuits_[std::size_t(r)]) & ~(1u << card.seme);
    const int others =
        int(suits & 1u) + int(suits >> 1 & 1u) + int(suits >> 2 & 1u) + int(suits >> 3 & 1u);
    if (others >= 2 || (others == 1 && jokers_ > 0))
        return true;
    // The suit's ranks, the ace also at 14.
    unsigned ranks = suitRanks_[std::size_t(card.seme)];
    ranks |= (ranks & 2u) << 13;
    const auto at = [&](int q) { return q >= 1 && q <= 14 && (ranks >> q & 1u) != 0; };
    for (int q : {r, r == 1 ? 14 : r}) {
        if ((at(q - 2) && at(q - 1)) || (at(q - 1) && at(q + 1)) || (at(q + 1) && at(q + 2)))
            return true;
        if (jokers_ > 0 && (at(q - 2) || at(q - 1) || at(q + 1) || at(q + 2)))
            return true;
    }
    return false;
}

bool gapFilledBy(const Meld& meld, const std::vector<Card*>& cards, const Card& card) {
    if (card.valore == kJolly || meld.jokers == 0)
        return false;
    std::array<int, 14> ranks{};
    int count = 0;
    for (Mask rest = meld.cards; rest; rest &= rest - 1) {
        const Card& c = *cards[std::size_t(lowestIndex(rest))];
        if (c.valore == kJolly)
            continue;
        if (c.seme != card.seme)
            return false;
        ranks[std::size_t(count++)] = c.valore;
    }
    // The run's naturals leave one rank out between its ends: the joker's, if it is the card's.
    for (int aceAt : {1, 14}) {
        int lo = 99;
        int hi = 0;
        bool holds = false;
        const int rank = card.valore == 1 ? aceAt : card.valore;
        for (int k = 0; k < count; ++k) {
            const int r = ranks[std::size_t(k)] == 1 ? aceAt : ranks[std::size_t(k)];
            lo = std::min(lo, r);
            hi = std::max(hi, r);
            holds = holds || r == rank;
        }
        if (!holds && hi - lo == count && rank > lo && rank < hi)
            return true;
    }
    return false;
}

namespace {

class Splitter {
  public:
    Splitter(const std::vector<Meld>& melds, std::vector<double> weights)
        : melds_(melds), weights_(std::move(weights)), byLowest_(melds_, int(weights_.size())) {
        // A table left by an earlier split, emptied: a split runs for every hand weighed.
        std::vector<std::vector<Entry>>& spare = spareTables();
        if (spare.empty()) {
            table_.resize(64);
        } else {
            table_ = std::move(spare.back());
            spare.pop_back();
            std::fill(table_.begin(), table_.end(), Entry{});
        }
    }
    // A table grown large is let go: emptying it for every split would cost more.
    ~Splitter() {
        if (table_.size() <= kSpareSize)
            spareTables().push_back(std::move(table_));
    }
    Splitter(const Splitter&) = delete;
    Splitter& operator=(const Splitter&) = delete;

    double solve(Mask rest) {
        if (rest == 0)
            return 0;
        if (const Entry* e = find(rest))
            return e->cost;
        const int i = lowestIndex(rest);
        int choice = -1;
        double best = weights_[i] + solve(rest & ~bit(i));
        for (int m : byLowest_[i]) {
            const Mask cards = melds_[m].cards;
            if ((cards & rest) != cards)
                continue;
            const double cost = solve(rest & ~cards);
            // On a tie a meld is preferred to leaving the card dead, and the first meld found is
            // kept over later ones. This matters when a dead card weighs 0, as an attachable one
            // does after the opening. The small margin keeps rounding from deciding.
            if (cost < best - 1e-9 || (cost <= best + 1e-9 && choice == -1)) {
                best = cost;
                choice = m;
            }
        }
        put(rest, best, choice);
        return best;
    }

    // Solving stores a choice for each set it meets, and this follows those choices from the full
    // hand down. Each card ends either in dead or in one chosen meld.
    Split trace(Mask all) {
        Split split;
        split.cost = solve(all);
        Mask rest = all;
        while (rest) {
            const Entry* e = find(rest);
            const int choice = e ? e->choice : -1;
            if (choice == -1) {
                const int i = lowestIndex(rest);
                split.dead |= bit(i);
                rest &= ~bit(i);
            } else {
                split.melds.push_back(choice);
                rest &= ~melds_[choice].cards;
            }
        }
        return split;
    }

  private:
    const std::vector<Meld>& melds_;
    std::vector<double> weights_;
    ByLowest byLowest_;
    // Results by card set, open addressing; the empty set is never stored.
    struct Entry {
        Mask key = 0;
        double cost = 0;
        int choice = -1;
    };
    const Entry* find(Mask key) const {
        for (std::size_t i = slot(key);; i = (i + 1) & (table_.size() - 1)) {
            if (table_[i].key == key)
                return &table_[i];
            if (table_[i].key == 0)
                return nullptr;
        }
    }
    void put(Mask key, double cost, int choice) {
        if (2 * (used_ + 1) > table_.size()) {
            std::vector<Entry> old(table_.size() * 2);
            old.swap(table_);
            used_ = 0;
            for (const Entry& e : old) {
                if (e.key != 0)
                    put(e.key, e.cost, e.choice);
            }
        }
        std::size_t i = slot(key);
        while (table_[i].key != 0 && table_[i].key != key)
            i = (i + 1) & (table_.size() - 1);
        used_ += table_[i].key == 0 ? 1 : 0;
        table_[i] = {key, cost, choice};
    }
    std::size_t slot(Mask key) const {
        return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 40) &
               (table_.size() - 1);
    }
    static constexpr std::size_t kSpareSize = 128;
    static std::vector<std::vector<Entry>>& spareTables() {
        thread_local std::vector<std::vector<Entry>> spare;
        return spare;
    }
    std::vector<Entry> table_;
    std::size_t used_ = 0;
};

}  // namespace

// The tests run from special to general and the first match decides. Before the opening a card
// with no place weighs 1 less a hundredth of its value: a king 0.90, a 5 0.95. Without a board,
// both table tests are skipped.
double deadWeight(Card* c, const Weights& w) {
    if (c->valore == kJolly)
        return 0.15;
    // Once opened, it wins a joker back.
    if (!w.opened && w.board && w.board->replacesJoker(c))
        return 0.1;
    if (w.board && w.board->firstFit(c) != -1)
        return w.opened ? 0.0 : 0.45;
    return w.opened ? 1.0 : 1.0 - kValueWeight * cardValue(c->valore);
}

struct SplitCosts::Work {
    Work(const std::vector<Meld>& melds, std::vector<double> weights)
        : splitter(melds, std::move(weights)) {}
    Splitter splitter;
};

SplitCosts::SplitCosts(const std::vector<Card*>& cards, const std::vector<Meld>& melds,
                       const Weights& w)
    : n_(std::min<int>(int(cards.size()), kMaxHand)) {
    std::vector<double> weights(std::size_t(n_), 1.0);
    for (int i = 0; i < n_; ++i)
        weights[std::size_t(i)] = deadWeight(cards[std::size_t(i)], w);
    work_ = std::make_unique<Work>(melds, std::move(weights));
    all_ = n_ == kMaxHand ? ~Mask(0) : bit(n_) - 1;
    cost_ = work_->splitter.solve(all_);
}

SplitCosts::~SplitCosts() = default;

double SplitCosts::with(double weight, const std::vector<Meld>& holding) const {
    // The card is dead beside the best split of the others, or in one of its melds beside
    // the best split of what that meld leaves.
    double best = cost_ + weight;
    for (const Meld& m : holding)
        best = std::min(best, work_->splitter.solve(all_ & ~m.cards));
    return best;
}

Split bestSplit(const std::vector<Card*>& cards, const std::vector<Meld>& melds, const Weights& w) {
    const int n = std::min<int>(int(cards.size()), kMaxHand);
    std::vector<double> weights(n, 1.0);
    for (int i = 0; i < n; ++i)
        weights[i] = deadWeight(cards[i], w);
    Splitter splitter(melds, weights);
    // A hand of 32 needs its own case, since shifting a 32-bit mask by 32 is undefined.
    const Mask all = n == kMaxHand ? ~Mask(0) : bit(n) - 1;
    return splitter.trace(all);
}

namespace {

// Whether disjoint melds among the cards reach the points, leaving one card over.
class OpeningSearch {
  public:
    OpeningSearch(const std::vector<Meld>& melds, int n) : melds_(melds), byLowest_(melds, n) {
        all_ = n >= kMaxHand ? ~Mask(0) : bit(n) - 1;
    }

    bool reaches(int points) {
        target_ = points;
        return walk(all_, 0);
    }

  private:
    // Reaching the points counts only with a card left over for the discard. Otherwise the lowest
    // card is tried in each of its melds and then left out. Running out of steps also answers
    // false.
    bool walk(Mask rest, int points) {
        if (points >= target_)
            return rest != 0;
        if (rest == 0 || ++steps_ > kMaxSteps)
            return false;
        const int i = lowestIndex(rest);
        for (int m : byLowest_[i]) {
            const Mask cards = melds_[m].cards;
            if ((cards & rest) == cards && walk(rest & ~cards, points + melds_[m].points))
                return true;
        }
        return walk(rest & ~bit(i), points);
    }

    static constexpr int kMaxSteps = 4000;
    const std::vector<Meld>& melds_;
    ByLowest byLowest_;
    Mask all_ = 0;
    int target_ = 0;
    int steps_ = 0;
};

}  // namespace

std::vector<std::vector<int>> openings(const std::vector<Meld>& melds, int n, int limit) {
    std::vector<std::vector<int>> out;
    const Mask all = n >= kMaxHand ? ~Mask(0) : bit(n) - 1;
    std::vector<int> chosen;
    int steps = 0;
    constexpr int kMaxSteps = 20000;
    // Melds in index order; a set of melds grows no further once it has the points.
    const auto walk = [&](auto& self, int from, Mask used, int points) -> void {
        if (int(out.size()) >= limit || ++steps > kMaxSteps)
            return;
        if (points >= kOpening) {
            if (used != all)
                out.push_back(chosen);
            return;
        }
        for (int m = from; m < int(melds.size()); ++m) {
            if (melds[m].cards & used)
                continue;
            chosen.push_back(m);
            self(self, m + 1, used | melds[m].cards, points + melds[m].points);
            chosen.pop_back();
        }
    };
    walk(walk, 0, 0, 0);
    return out;
}

bool canOpen(const std::vector<Card*>& cards) {
    return canOpen(cards, findMelds(cards));
}

bool canOpen(const std::vector<Card*>& cards, const std::vector<Meld>& melds) {
    if (melds.empty())
        return false;
    // No card counts more than an ace in a set (a joker as one): the cards in any meld at all
    // must reach the points before the melds are worth searching.
    Mask inMeld = 0;
    for (const Meld& m : melds)
        inMeld |= m.cards;
    int most = 0;
    for (Mask rest = inMeld; rest; rest &= rest - 1) {
        const int v = cards[std::size_t(lowestIndex(rest))]->valore;
        most += v == kJolly ? 11 : cardValue(v);
    }
    if (most < kOpening)
        return false;
    return OpeningSearch(melds, std::min<int>(int(cards.size()), kMaxHand)).reaches(kOpening);
}

namespace {

// Carries the plan out on the board's cards, then puts them back: it empties the hand
// exactly when every attach finds its column, in the order the match's column walk gives.
bool playsOut(Board& board, const std::vector<Card*>& hand, const std::vector<Mask>& melds,
              std::vector<int> attaches) {
    const Board::Trial trial(board);
    for (Mask m : melds)
        board.layColumn(cardsOf(hand, m));
    bool progress = true;
    while (progress && !attaches.empty()) {
        progress = false;
        for (auto it = attaches.begin(); it != attaches.end();) {
            Card* c = hand[*it];
            const int k = board.firstFit(c);
            if (k == -1) {
                ++it;
                continue;
            }
            board.attach(k, c);
            it = attaches.erase(it);
            progress = true;
        }
    }
    return attaches.empty();
}

// The hand cards that can reach the table this turn, one attach making room for the next
// (a 9 after the 8 that a run was waiting for).
std::vector<bool> attachableInTurn(Board& board, const std::vector<Card*>& hand, int n) {
    const Board::Trial trial(board);
    std::vector<bool> fits(n, false);
    bool progress = true;
    while (progress) {
        progress = false;
        for (int i = 0; i < n; ++i) {
            if (fits[i])
                continue;
            const int k = board.firstFit(hand[i]);
            if (k == -1)
                continue;
            board.attach(k, hand[i]);
            fits[i] = true;
            progress = true;
        }
    }
    return fits;
}

}  // namespace

TurnAttaches attachesInTurn(Board& board, const std::vector<Card*>& hand,
                            const std::vector<Card*>& extras) {
    const Board::Trial trial(board);
    const int n = std::min<int>(int(hand.size()), kMaxHand);
    TurnAttaches out{std::vector<bool>(std::size_t(n), false),
                     std::vector<bool>(extras.size(), false)};
    bool progress = true;
    while (progress) {
        progress = false;
        for (int i = 0; i < n; ++i) {
            if (out.fits[std::size_t(i)])
                continue;
            const int k = board.firstFit(hand[std::size_t(i)]);
            if (k == -1)
                continue;
            board.attach(k, hand[std::size_t(i)]);
            out.fits[std::size_t(i)] = true;
            progress = true;
        }
        // Where a card after these would be tried: at the end of every pass.
        for (std::size_t j = 0; j < extras.size(); ++j) {
            if (!out.extraMayFit[j] && board.firstFit(extras[j]) != -1)
                out.extraMayFit[j] = true;
        }
    }
    return out;
}

namespace {

// Whether the card could reach the column this turn, however the other cards went down
// first: a set takes only its rank, and a run only its suit, next to its ends or as far
// from them as the hand's other cards of that suit could bridge (a joker may stand at
// either end). Never false for a card that can.
bool mayReach(const std::vector<Card*>& column, const Card& c, int sameSuitCards) {
    if (c.valore == kJolly)
        return true;
    std::array<const Card*, 2> first{};
    int naturals = 0;
    for (const Card* x : column) {
        if (x->valore == kJolly)
            continue;
        if (naturals < 2)
            first[std::size_t(naturals)] = x;
        ++naturals;
    }
    if (naturals < 2)
        return true;
    if (first[0]->valore == first[1]->valore)
        return c.valore == first[0]->valore;
    if (c.seme != first[0]->seme)
        return false;
    // The ace stands low or high: both spans are tried.
    for (int aceAt : {1, 14}) {
        int lo = 99;
        int hi = 0;
        for (const Card* x : column) {
            if (x->valore == kJolly)
                continue;
            const int r = x->valore == 1 ? aceAt : x->valore;
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        for (int r : {c.valore, c.valore == 1 ? 14 : c.valore}) {
            const int gap = r < lo ? lo - r - 1 : (r > hi ? r - hi - 1 : 0);
            if (gap - 1 <= sameSuitCards)
                return true;
        }
    }
    return false;
}

class GoOutSearch {
  public:
    GoOutSearch(const Observation& obs, Board& board, const std::vector<Card*>& hand,
                std::vector<Meld> melds, const std::vector<bool>* fits = nullptr)
        : obs_(obs),
          board_(board),
          hand_(hand),
          melds_(std::move(melds)),
          knownFits_(fits),
          n_(std::min<int>(int(hand_.size()), kMaxHand)),
          byLowest_(melds_, n_) {}

    std::optional<GoOut> run() {
        if (n_ < 2 || n_ != int(hand_.size()))
            return std::nullopt;
        if (twoStuck())
            return std::nullopt;
        fits_ = knownFits_ ? *knownFits_ : attachableInTurn(board_, hand_, n_);
        std::vector<int> chosen;
        std::vector<int> attaches;
        walk(bit(n_) - 1, chosen, attaches, -1);
        return found_;
    }

  private:
    // Every card but one must go into a meld or onto the table: two cards in no meld that
    // no column could take end the search before any attach is tried.
    bool twoStuck() const {
        Mask inMeld = 0;
        for (const Meld& m : melds_)
            inMeld |= m.cards;
        std::array<int, 4> bySuit{};
        for (int i = 0; i < n_; ++i) {
            if (hand_[i]->valore != kJolly && hand_[i]->seme >= 0 && hand_[i]->seme < 4)
                ++bySuit[std::size_t(hand_[i]->seme)];
        }
        int stuck = 0;
        for (int i = 0; i < n_; ++i) {
            if (inMeld & bit(i))
                continue;
            const Card& c = *hand_[i];
            const int others = c.seme >= 0 && c.seme < 4 ? bySuit[std::size_t(c.seme)] - 1 : n_;
            const bool reaches = std::any_of(
                board_.columns.begin(), board_.columns.end(),
                [&](const std::vector<Card*>& col) { return mayReach(col, c, others); });
            if (!reaches && ++stuck > 1)
                return true;
        }
        return false;
    }

    void walk(Mask rest, std::vector<int>& chosen, std::vector<int>& attaches, int left) {
        if (found_ || ++leaves_ > kMaxLeaves)
            return;
        if (rest == 0) {
            tryPlan(chosen, attaches, left);
            return;
        }
        const int i = lowestIndex(rest);
        for (int m : byLowest_[i]) {
            const Mask cards = melds_[m].cards;
            if ((cards & rest) != cards)
                continue;
            chosen.push_back(m);
            walk(rest & ~cards, chosen, attaches, left);
            chosen.pop_back();
        }
        if (fits_[i]) {
            attaches.push_back(i);
            walk(rest & ~bit(i), chosen, attaches, left);
            attaches.pop_back();
        }
        // Only one card may be left over, so this branch closes once left holds an index.
        if (left == -1)
            walk(rest & ~bit(i), chosen, attaches, i);
    }

    void tryPlan(const std::vector<int>& chosen, const std::vector<int>& attaches, int left) {
        std::vector<Mask> melds;
        int points = 0;
        int laid = 0;
        for (int m : chosen) {
            melds.push_back(melds_[m].cards);
            points += melds_[m].points;
            laid += std::popcount(melds_[m].cards);
        }
        // Before the opening the melds alone must make the points; attaches add nothing to them.
        if (!obs_.opened && points < kOpening)
            return;
        if (!melds.empty() && laid < 3)
            return;
        if (left != -1) {
            accept(melds, attaches, left);
            return;
        }
        // Every card has a place: one of the attaches is thrown instead.
        for (std::size_t k = attaches.size(); k-- > 0;) {
            std::vector<int> rest = attaches;
            rest.erase(rest.begin() + long(k));
            accept(melds, rest, attaches[k]);
            if (found_)
                return;
        }
    }

    void accept(const std::vector<Mask>& melds, const std::vector<int>& attaches, int discard) {
        if (++tries_ > kMaxTries || !playsOut(board_, hand_, melds, attaches))
            return;
        GoOut out;
        for (Mask m : melds)
            out.melds.push_back(codesOf(cardsOf(hand_, m)));
        for (int i : attaches)
            out.attaches.push_back(codeOf(*hand_[i]));
        out.discard = codeOf(*hand_[discard]);
        found_ = out;
    }

    static constexpr int kMaxLeaves = 20000;
    static constexpr int kMaxTries = 60;
    const Observation& obs_;
    Board& board_;
    const std::vector<Card*>& hand_;
    std::vector<Meld> melds_;
    const std::vector<bool>* knownFits_;
    int n_ = 0;
    ByLowest byLowest_;
    std::vector<bool> fits_;
    std::optional<GoOut> found_;
    int leaves_ = 0;
    int tries_ = 0;
};

}  // namespace

std::optional<GoOut> findGoOut(const Observation& obs) {
    Board board(obs);
    return GoOutSearch(obs, board, board.hand, findMelds(board.hand)).run();
}

std::optional<GoOut> findGoOut(const Observation& obs, Board& board, const std::vector<Card*>& hand,
                               std::vector<Meld> melds, const std::vector<bool>* fits) {
    return GoOutSearch(obs, board, hand, std::move(melds), fits).run();
}

}  // namespace trevolo::esperto
