#include "computer/HandAnalysis.h"

#include <algorithm>
#include <bit>
#include <set>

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

int lowestIndex(Mask m) {
    return std::countr_zero(m);
}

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

// The value the meld rules give a rank in a set: what an opening counts.
int cardValue(int rank) {
    return rank == 1 ? 11 : std::min(rank, 10);
}

}  // namespace

int codeOf(const Card& c) {
    return UtilGame::getCodeCard(c.valore, c.seme, c.dorso);
}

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

int Board::firstFit(Card* c) const {
    const int slot = slotOf(*c);
    if (slot != 0 && fit_[std::size_t(slot)] != kUnknown)
        return fit_[std::size_t(slot)];
    int found = -1;
    for (int k = 0; k < int(columns.size()) && found == -1; ++k) {
        scratch_.assign(columns[k].begin(), columns[k].end());
        scratch_.push_back(c);
        Trevolo::sortCardsByValore(scratch_);
        if (Trevolo::pointsOf(scratch_) != 0)
            found = k;
    }
    // Columns past what a small int holds are never met; such an answer is not kept.
    if (slot != 0 && found < 100)
        fit_[std::size_t(slot)] = std::int8_t(found);
    return found;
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
    Trevolo::sortCardsByValore(list);
    Trevolo::chkCombinaziona(list);
    for (Card* x : list)
        x->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(list);
    columns[column] = std::move(list);
    forget();
}

void Board::layColumn(std::vector<Card*> meld) {
    Trevolo::sortCardsByValore(meld);
    if (Trevolo::chkCombinaziona(meld) < 1)
        return;
    for (Card* x : meld)
        x->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(meld);
    columns.push_back(std::move(meld));
    forget();
}

Board::Saved::Saved(const Board& board)
    : columns_(board.columns), fit_(board.fit_), joker_(board.joker_) {
    for (const std::vector<Card>& block : board.pool_) {
        for (const Card& c : block)
            places_.push_back(
                {c.valoreOrd, c.mySemeOrder, c.valoreOrdFreez, c.mySemeOrderFreez, c.isJollyTris});
    }
}

void Board::Saved::restore(Board& board) const {
    board.columns = columns_;
    board.fit_ = fit_;
    board.joker_ = joker_;
    std::size_t i = 0;
    for (std::vector<Card>& block : board.pool_) {
        for (Card& c : block) {
            if (i == places_.size())
                return;
            const Places& p = places_[i++];
            c.valoreOrd = p.valoreOrd;
            c.mySemeOrder = p.mySemeOrder;
            c.valoreOrdFreez = p.valoreOrdFreez;
            c.mySemeOrderFreez = p.mySemeOrderFreez;
            c.isJollyTris = p.isJollyTris;
        }
    }
}

int Unseen::at(int rank, int suit) const {
    if (rank == 14)
        rank = 1;
    if (rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return 0;
    return cards[rank][suit];
}

Unseen unseenBy(const Observation& obs) {
    Unseen u;
    for (int r = 1; r <= 13; ++r)
        u.cards[r].fill(2);
    u.jokers = 4;
    std::set<int> seen(obs.hand.begin(), obs.hand.end());
    seen.insert(obs.pile.begin(), obs.pile.end());
    for (const auto& column : obs.table) {
        for (const TableCard& t : column)
            seen.insert(t.code);
    }
    // What another seat took from the pile and has not shown since is in its hand.
    for (const PileEvent& e : obs.history) {
        if (e.taken && e.seat != obs.seat)
            seen.insert(e.code);
    }
    for (int code : seen) {
        const int rank = UtilGame::getRealValCard(code);
        if (rank == kJolly)
            --u.jokers;
        else if (rank >= 1 && rank <= 13)
            --u.cards[rank][UtilGame::getSemeCard(code)];
    }
    return u;
}

namespace {

// Every meld among the cards, or with with >= 0 only those holding card with: a natural card
// is in no set of another rank and no run of another suit, so only its own are looked at.
std::vector<Meld> meldsAmong(const std::vector<Card*>& all, int with) {
    const int n = std::min<int>(int(all.size()), kMaxHand);
    const bool natural = with >= 0 && with < n && all[with]->valore != kJolly;
    const int onlyRank = natural ? all[with]->valore : 0;
    const int onlySuit = natural ? all[with]->seme : -1;
    std::vector<int> jokers;
    // [rank 1..13][suit]: the hand's copies; a rank and suit has two cards at most.
    struct Copies {
        int count = 0;
        std::array<int, 2> at{};
    };
    std::array<std::array<Copies, 4>, 14> by{};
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
    std::vector<Mask> candidates;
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
    std::vector<Meld> out;
    std::vector<Card*> group;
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
    return out;
}

}  // namespace

std::vector<Meld> findMelds(const std::vector<Card*>& all) {
    return meldsAmong(all, -1);
}

std::vector<Meld> findMeldsAdding(const std::vector<Card*>& cards,
                                  const std::vector<Meld>& without) {
    // The melds holding the last card have its bit, the highest: they sort after the others.
    std::vector<Meld> out = without;
    const std::vector<Meld> more = meldsAmong(cards, int(cards.size()) - 1);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

namespace {

class Splitter {
  public:
    Splitter(const std::vector<Meld>& melds, std::vector<double> weights)
        : melds_(melds), weights_(std::move(weights)), byLowest_(weights_.size()) {
        for (int i = 0; i < int(melds_.size()); ++i)
            byLowest_[lowestIndex(melds_[i].cards)].push_back(i);
    }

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
            if (cost < best - 1e-9 || (cost <= best + 1e-9 && choice == -1)) {
                best = cost;
                choice = m;
            }
        }
        put(rest, best, choice);
        return best;
    }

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
    std::vector<std::vector<int>> byLowest_;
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
    std::vector<Entry> table_ = std::vector<Entry>(256);
    std::size_t used_ = 0;
};

}  // namespace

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

Split bestSplit(const std::vector<Card*>& cards, const std::vector<Meld>& melds, const Weights& w) {
    const int n = std::min<int>(int(cards.size()), kMaxHand);
    std::vector<double> weights(n, 1.0);
    for (int i = 0; i < n; ++i)
        weights[i] = deadWeight(cards[i], w);
    Splitter splitter(melds, weights);
    const Mask all = n == kMaxHand ? ~Mask(0) : bit(n) - 1;
    return splitter.trace(all);
}

namespace {

// Whether disjoint melds among the cards reach the points, leaving one card over.
class OpeningSearch {
  public:
    OpeningSearch(const std::vector<Meld>& melds, int n) : melds_(melds), byLowest_(n) {
        for (int i = 0; i < int(melds_.size()); ++i)
            byLowest_[lowestIndex(melds_[i].cards)].push_back(i);
        all_ = n >= kMaxHand ? ~Mask(0) : bit(n) - 1;
    }

    bool reaches(int points) {
        target_ = points;
        return walk(all_, 0);
    }

  private:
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
    std::vector<std::vector<int>> byLowest_;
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
    return OpeningSearch(melds, std::min<int>(int(cards.size()), kMaxHand)).reaches(kOpening);
}

namespace {

// Carries the plan out on the board's cards, then puts them back: it empties the hand
// exactly when every attach finds its column, in the order the match's column walk gives.
bool playsOut(Board& board, const std::vector<Card*>& hand, const std::vector<Mask>& melds,
              std::vector<int> attaches) {
    const Board::Saved saved(board);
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
    saved.restore(board);
    return attaches.empty();
}

// The hand cards that can reach the table this turn, one attach making room for the next
// (a 9 after the 8 that a run was waiting for).
std::vector<bool> attachableInTurn(Board& board, const std::vector<Card*>& hand, int n) {
    const Board::Saved saved(board);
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
    saved.restore(board);
    return fits;
}

class GoOutSearch {
  public:
    GoOutSearch(const Observation& obs, Board& board, const std::vector<Card*>& hand,
                std::vector<Meld> melds)
        : obs_(obs), board_(board), hand_(hand), melds_(std::move(melds)) {
        n_ = std::min<int>(int(hand_.size()), kMaxHand);
        byLowest_.resize(n_);
        for (int i = 0; i < int(melds_.size()); ++i)
            byLowest_[lowestIndex(melds_[i].cards)].push_back(i);
        fits_ = attachableInTurn(board_, hand_, n_);
    }

    std::optional<GoOut> run() {
        if (n_ < 2 || n_ != int(hand_.size()))
            return std::nullopt;
        std::vector<int> chosen;
        std::vector<int> attaches;
        walk(bit(n_) - 1, chosen, attaches, -1);
        return found_;
    }

  private:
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
    int n_ = 0;
    std::vector<std::vector<int>> byLowest_;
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
                               std::vector<Meld> melds) {
    return GoOutSearch(obs, board, hand, std::move(melds)).run();
}

}  // namespace trevolo::esperto
