#include "computer/EspertoPolicy.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>

#include "cards/UtilGame.h"
#include "computer/EspertoPoints.h"
#include "computer/HandAnalysis.h"
#include "rules/Trevolo.h"

namespace trevolo::esperto {

namespace {

constexpr int kJolly = Card::VAL_JOLLY;
// A card the next seat could attach, and one near a card it was seen to take.
constexpr double kDangerFit = 2.5;
constexpr double kDangerNear = 0.6;
// What the chances of the next draws count for beside the hand as it is.
constexpr double kOuts = 1.5;
// The discard is taken only when it beats a blind draw by this much.
constexpr double kTakeMargin = 0.05;
// A joker thrown away is hard to get back.
constexpr double kJokerKeep = 3.0;
// Before the opening, what the chance of opening after the next draw is worth.
constexpr double kOpenChance = 2.0;
// Openings weighed when the best split of the hand makes none.
constexpr int kMaxOpenings = 200;
// The others keep their high cards for the opening and throw the low ones, so an unseen low
// card comes to this seat, from the stock or the pile, more often than a high one.
constexpr double kLowCardBias = 0.3;
// Once opened, what the chance of going out at the next draw is worth; judged only for hands
// this small, where it is near.
constexpr double kGoOutChance = 1.5;
constexpr int kGoOutHand = 9;
// An opening that lays more jokers than this waits, while no seat is near going out and the
// stock is long, for one that gives the others fewer to win back.
constexpr int kOpeningJokers = 1;
constexpr int kNearOut = 5;
constexpr int kLongStock = 20;
// What each unseen copy of a card an opening's joker stands for costs: a chance for another
// seat to win the joker back.
constexpr double kJokerRisk = 1.0;

std::vector<double>& samples() {
    static std::vector<double> all;
    return all;
}

bool& recording() {
    static bool on = false;
    return on;
}

// The process's CPU clock is a system call: read only while the times are kept.
std::clock_t cpuNow() {
    return recording() ? std::clock() : 0;
}

template <class F>
auto timed(F&& f) {
    if (!recording())
        return f();
    const std::clock_t start = std::clock();
    auto result = f();
    samples().push_back(double(std::clock() - start) * 1e6 / CLOCKS_PER_SEC);
    return result;
}

// Everything a choice needs, made once from the observation.
struct Context {
    explicit Context(const Observation& o) : obs(o), board(o), unseen(unseenBy(o)) {
        nextKnown = knownCards(o.nextSeat());
        for (const PileEvent& e : o.history) {
            if (!e.taken && e.seat == o.nextSeat())
                nextThrown.push_back(e.code);
        }
    }

    // Cards the seat took from the pile that have not been seen since.
    std::vector<int> knownCards(int seat) const {
        CodeSet visible;
        for (int code : obs.pile)
            visible.insert(code);
        for (const auto& column : obs.table) {
            for (const TableCard& t : column)
                visible.insert(t.code);
        }
        std::vector<int> known;
        for (const PileEvent& e : obs.history) {
            if (e.taken && e.seat == seat && !visible.contains(e.code))
                known.push_back(e.code);
        }
        return known;
    }

    double cost(const std::vector<Card*>& cards) {
        return bestSplit(cards, meldsOf(cards), {obs.opened, &board}).cost;
    }
    double cost(const std::vector<Card*>& cards, const std::vector<Meld>& melds) const {
        return bestSplit(cards, melds, {obs.opened, &board}).cost;
    }

    // The melds of the cards, kept for the last cards asked: every measure of one hand
    // weighed starts from them.
    const std::vector<Meld>& meldsOf(const std::vector<Card*>& cards) {
        if (!meldsKnown_ || cards != meldsFor_) {
            meldsFor_ = cards;
            faces_ = HandFaces(meldsFor_);
            melds_ = findMelds(cards);
            meldsKnown_ = true;
            holdingKnown_.clear();
        }
        return melds_;
    }

    // The melds that a card not seen yet (a kind's index; the joker after them) makes with
    // the cards, with is the cards and that card: kept, like the cards' own, for the last
    // cards asked, as the draw's gain and the chances ask for the same.
    const std::vector<Meld>& holding(const std::vector<Card*>& cards,
                                     const std::vector<Card*>& with, std::size_t slot) {
        meldsOf(cards);
        if (holdingKnown_.empty()) {
            holdingKnown_.assign(kinds_.size() + 1, false);
            fills_.assign(kinds_.size() + 1, false);
            holding_.resize(kinds_.size() + 1);
        }
        if (!holdingKnown_[slot]) {
            // Every meld a natural card makes holds a card near it; a gap it fills is beside
            // one too.
            Card* extra = with.back();
            const bool near = extra->valore == kJolly || faces_.near(*extra);
            if (near && faces_.mayMeldWith(*extra))
                meldsHoldingLast(with, holding_[slot]);
            else
                holding_[slot].clear();
            fills_[slot] = near && std::any_of(melds_.begin(), melds_.end(), [&](const Meld& m) {
                               return gapFilledBy(m, with, *extra);
                           });
            holdingKnown_[slot] = true;
        }
        return holding_[slot];
    }

    // Whether the card in the slot fills the gap of a meld of the cards (with is the cards
    // and that card): then the cards' melds are not all melds of with.
    bool fillsAGap(const std::vector<Card*>& cards, const std::vector<Card*>& with,
                   std::size_t slot) {
        holding(cards, with, slot);
        return fills_[slot];
    }

    // The melds of with: those of the cards, but for a run whose gap the card in the slot
    // fills, then those the card makes.
    // The list is kept until the next call.
    const std::vector<Meld>& meldsWith(const std::vector<Card*>& cards,
                                       const std::vector<Card*>& with, std::size_t slot) {
        const std::vector<Meld>& more = holding(cards, with, slot);
        std::vector<Meld>& all = withMelds_;
        all.clear();
        for (const Meld& m : melds_) {
            if (!fills_[slot] || !gapFilledBy(m, with, *with.back()))
                all.push_back(m);
        }
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    // The kinds of card not seen yet, each with its copies and what it is worth alone, made
    // once for the draw's gain and the opening's chance.
    void kindsReady() {
        if (kindsDone_)
            return;
        kindsDone_ = true;
        for (int r = 1; r <= 13; ++r) {
            for (int s = 0; s < 4; ++s) {
                if (unseen.cards[r][s] == 0)
                    continue;
                Card* c = board.make(UtilGame::getCodeCard(r, s, 0));
                const double alone = 1.0 - deadWeight(c, {obs.opened, &board});
                const int value = r == 1 ? 10 : r;
                const double odds = std::max(0.2, 1.0 + kLowCardBias * (7.0 - value) / 6.0);
                kinds_.push_back({c, unseen.cards[r][s] * odds, alone});
            }
        }
        total_ = unseen.jokers;
        for (const Kind& k : kinds_)
            total_ += k.odds;
    }

    // How much a blind draw is expected to lower the dead weight of the cards: each card
    // not seen yet, by how much more than a dead card of its own it is worth with them.
    double drawGain(const std::vector<Card*>& cards) {
        kindsReady();
        if (total_ <= 0)
            return 0;
        const SplitCosts costs(cards, meldsOf(cards), {obs.opened, &board});
        const HandFaces& faces = faces_;
        const double base = costs.cost();
        double gain = unseen.jokers * 0.7;
        std::vector<Card*> with = cards;
        with.push_back(nullptr);
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            const Kind& k = kinds_[i];
            // A card that makes no meld with these is dead beside them: no split to search.
            if (!faces.near(*k.card)) {
                gain += k.odds * k.alone;
                continue;
            }
            with.back() = k.card;
            if (fillsAGap(cards, with, i)) {
                gain += k.odds * std::max(0.0, base + 1.0 - cost(with, meldsWith(cards, with, i)));
                continue;
            }
            const double weight = deadWeight(k.card, {obs.opened, &board});
            gain +=
                k.odds * std::max(0.0, base + 1.0 - costs.with(weight, holding(cards, with, i)));
        }
        return gain / total_;
    }

    // The chance that the next blind draw lets the cards open.
    double openChance(const std::vector<Card*>& cards) {
        kindsReady();
        if (total_ <= 0)
            return 0;
        std::vector<Card*> with = cards;
        with.push_back(nullptr);
        double hits = 0;
        meldsOf(cards);
        const HandFaces& faces = faces_;
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            const Kind& k = kinds_[i];
            if (!faces.near(*k.card))
                continue;
            with.back() = k.card;
            if (canOpen(with, meldsWith(cards, with, i)))
                hits += k.odds;
        }
        if (unseen.jokers > 0) {
            with.back() = joker();
            if (canOpen(with, meldsWith(cards, with, kinds_.size())))
                hits += unseen.jokers;
        }
        return hits / total_;
    }

    // The chance that the next blind draw lets the cards go out, as the go-out search judges.
    double goOutChance(const std::vector<Card*>& cards) {
        kindsReady();
        if (total_ <= 0 || !obs.opened || int(cards.size()) > kGoOutHand)
            return 0;
        // The seat's own board serves every hand weighed: only its cards change, and the
        // search puts the board back as it was.
        std::vector<Card*>& probe = probe_;
        // What the cards put on the table this turn is the same with any card more that
        // never fits on the way: found once for them all.
        std::vector<Card*> extras;
        for (const Kind& k : kinds_)
            extras.push_back(k.card);
        if (unseen.jokers > 0)
            extras.push_back(joker());
        const TurnAttaches attaches = attachesInTurn(board, cards, extras);
        std::vector<bool> fits = attaches.fits;
        fits.push_back(false);
        const auto goesOut = [&](std::size_t slot) {
            probe.assign(cards.begin(), cards.end());
            probe.push_back(extras[slot]);
            const bool known = !attaches.extraMayFit[slot] && int(probe.size()) <= kMaxHand;
            return findGoOut(obs, board, probe, meldsWith(cards, probe, slot),
                             known ? &fits : nullptr)
                .has_value();
        };
        double hits = 0;
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (goesOut(i))
                hits += kinds_[i].odds;
        }
        if (unseen.jokers > 0 && goesOut(kinds_.size()))
            hits += unseen.jokers;
        return hits / total_;
    }

    Card* joker() {
        if (!joker_)
            joker_ = board.make(UtilGame::getCodeCard(kJolly, 5, 0));
        return joker_;
    }

    // What the card would give the next seat, which may take it once it has opened.
    double danger(Card* c) const {
        if (!obs.seats[obs.nextSeat()].opened)
            return 0;
        double d = 0;
        if (board.firstFit(c) != -1)
            d += kDangerFit;
        if (board.replacesJoker(c))
            d += 3.0;
        double near = 0;
        for (int code : nextKnown) {
            const int r = UtilGame::getRealValCard(code);
            const int s = UtilGame::getSemeCard(code);
            if (r == kJolly)
                continue;
            if ((r == c->valore && s != c->seme) ||
                (s == c->seme && r != c->valore && std::abs(r - c->valore) <= 2))
                near += kDangerNear;
        }
        d += std::min(near, 1.5);
        for (int code : nextThrown) {
            if (UtilGame::getRealValCard(code) == c->valore)
                d -= 0.15;
        }
        return d;
    }

    double throwCost(Card* c) const { return danger(c) + (c->valore == kJolly ? kJokerKeep : 0); }

    const Observation& obs;
    Board board;
    Unseen unseen;
    std::vector<int> nextKnown;
    std::vector<int> nextThrown;

  private:
    struct Kind {
        Card* card;
        double odds;   // its copies, weighed by how likely such a card is to come
        double alone;  // what it saves when it makes no meld with the hand
    };
    std::vector<Kind> kinds_;
    bool kindsDone_ = false;
    double total_ = 0;
    Card* joker_ = nullptr;
    std::vector<Card*> probe_;
    bool meldsKnown_ = false;
    std::vector<Card*> meldsFor_;
    std::vector<Meld> melds_;
    HandFaces faces_;
    std::vector<bool> holdingKnown_;
    std::vector<bool> fills_;
    std::vector<std::vector<Meld>> holding_;
    std::vector<Meld> withMelds_;
};

struct Candidate {
    std::vector<Card*> cards;
    int points = 0;
    int jokers = 0;
};

// The fewest cards (jokers last of all) that still make the opening.
std::vector<std::vector<int>> smallestOpening(const std::vector<Candidate>& melds, int handSize) {
    const int k = std::min<int>(int(melds.size()), 10);
    int bestMask = -1;
    int bestScore = 0;
    for (int mask = 1; mask < (1 << k); ++mask) {
        int points = 0;
        int cards = 0;
        int jokers = 0;
        for (int i = 0; i < k; ++i) {
            if (mask & (1 << i)) {
                points += melds[i].points;
                cards += int(melds[i].cards.size());
                jokers += melds[i].jokers;
            }
        }
        if (points < Trevolo::VAL_APERTURA || cards >= handSize)
            continue;
        const int score = jokers * 100 + cards;
        if (bestMask == -1 || score < bestScore) {
            bestMask = mask;
            bestScore = score;
        }
    }
    std::vector<std::vector<int>> out;
    for (int i = 0; i < k && bestMask != -1; ++i) {
        if (bestMask & (1 << i)) {
            std::vector<int> codes;
            for (const Card* c : melds[i].cards)
                codes.push_back(codeOf(*c));
            out.push_back(codes);
        }
    }
    return out;
}

using Codes = std::vector<std::vector<int>>;

// What an opening leaves behind: the dead weight of the rest of the hand once the melds lie
// on the table (so a card that would fit them counts as placed).
double restAfter(const Observation& obs, const Codes& melds) {
    Board b(obs);
    for (const std::vector<int>& meld : melds) {
        std::vector<Card*> cards;
        for (int code : meld) {
            auto it = std::find_if(b.hand.begin(), b.hand.end(),
                                   [code](const Card* c) { return codeOf(*c) == code; });
            if (it != b.hand.end()) {
                cards.push_back(*it);
                b.hand.erase(it);
            }
        }
        b.layColumn(cards);
    }
    return bestSplit(b.hand, findMelds(b.hand), {true, &b}).cost;
}

// How many unseen copies there are of the cards the melds' jokers would stand for.
double jokerRisk(const Unseen& unseen, const Codes& melds) {
    double risk = 0;
    for (const std::vector<int>& meld : melds) {
        std::deque<Card> pool;
        std::vector<Card*> group;
        group.reserve(meld.size());
        for (int code : meld)
            group.push_back(&pool.emplace_back(Card::fromCode(code)));
        Trevolo::sortCardsByValore(group);
        if (Trevolo::chkCombinaziona(group) < 1)
            continue;
        for (const Card* c : group) {
            if (c->valore == kJolly)
                risk += unseen.at(c->getValoreOrd(), c->getMySemeOrder());
        }
    }
    return risk;
}

int jokersIn(const Codes& melds) {
    int jokers = 0;
    for (const std::vector<int>& meld : melds)
        jokers += int(std::count_if(meld.begin(), meld.end(), [](int code) {
            return UtilGame::getRealValCard(code) == kJolly;
        }));
    return jokers;
}

// Whether another seat has opened and holds few cards, or the stock runs short: no time to
// wait for a better opening.
bool endIsNear(const Observation& obs) {
    if (obs.stock <= kLongStock)
        return true;
    for (int s = 0; s < 4; ++s) {
        const SeatView& seat = obs.seats[std::size_t(s)];
        if (s != obs.seat && seat.playing && seat.opened && seat.handCount <= kNearOut)
            return true;
    }
    return false;
}

int cardsIn(const Codes& melds) {
    int cards = 0;
    for (const std::vector<int>& meld : melds)
        cards += int(meld.size());
    return cards;
}

Codes openingMelds(const Context& ctx) {
    const std::vector<Card*>& hand = ctx.board.hand;
    const std::vector<Meld> melds = findMelds(hand);
    const Split split = bestSplit(hand, melds, {false, &ctx.board});
    std::vector<Candidate> chosen;
    for (int m : split.melds) {
        Candidate c;
        for (int i = 0; i < int(hand.size()) && i < kMaxHand; ++i) {
            if (melds[m].cards & (Mask(1) << i))
                c.cards.push_back(hand[i]);
        }
        c.points = melds[m].points;
        c.jokers = melds[m].jokers;
        chosen.push_back(c);
    }
    const int n = std::min<int>(int(hand.size()), kMaxHand);
    std::vector<Codes> others;
    for (const std::vector<int>& pick : openings(melds, n, kMaxOpenings)) {
        Codes& codes = others.emplace_back();
        for (int m : pick) {
            std::vector<int>& meld = codes.emplace_back();
            for (int i = 0; i < n; ++i) {
                if (melds[m].cards & (Mask(1) << i))
                    meld.push_back(codeOf(*hand[i]));
            }
        }
    }
    Codes out = smallestOpening(chosen, int(hand.size()));
    if (!out.empty()) {
        // Another opening with no more jokers may leave the rest of the hand better, or lay
        // its joker where the others are less likely to win it back.
        const int jokers = jokersIn(out);
        const auto score = [&](const Codes& codes) {
            return restAfter(ctx.obs, codes) + 0.01 * cardsIn(codes) +
                   kJokerRisk * jokerRisk(ctx.unseen, codes);
        };
        double bestScore = score(out);
        for (Codes& codes : others) {
            if (jokersIn(codes) > jokers)
                continue;
            const double s = score(codes);
            if (s < bestScore - 1e-9) {
                out = std::move(codes);
                bestScore = s;
            }
        }
        return out;
    }
    // The split that leaves least dead weight may fall short of 40 where another reaches it
    // (often one that needs both jokers): then the opening with the fewest jokers that
    // leaves the rest of the hand best.
    double bestScore = 0;
    for (Codes& codes : others) {
        const double s = jokersIn(codes) * 100 + restAfter(ctx.obs, codes) + 0.01 * cardsIn(codes);
        if (out.empty() || s < bestScore - 1e-9) {
            out = std::move(codes);
            bestScore = s;
        }
    }
    return out;
}

std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    codes.reserve(cards.size());
    for (const Card* c : cards)
        codes.push_back(codeOf(*c));
    return codes;
}

// The melds of the hand's best split, keeping at least one card to throw.
Codes heldMelds(const Context& ctx) {
    const std::vector<Card*>& hand = ctx.board.hand;
    const std::vector<Meld> melds = findMelds(hand);
    const Split split = bestSplit(hand, melds, {true, &ctx.board});
    Codes out;
    int left = int(hand.size());
    for (int m : split.melds) {
        std::vector<int> meld;
        for (int i = 0; i < int(hand.size()) && i < kMaxHand; ++i) {
            if (melds[m].cards & (Mask(1) << i))
                meld.push_back(codeOf(*hand[i]));
        }
        if (left - int(meld.size()) < 1)
            break;
        left -= int(meld.size());
        out.push_back(std::move(meld));
    }
    return out;
}

}  // namespace

bool takeDiscard(const Observation& obs) {
    Deliberation d = Deliberation::takeDiscard(obs);
    while (!d.done())
        d.step(1000);
    return d.answer() == 1;
}

std::vector<int> jokerGifts(const Observation& obs) {
    return timed([&] {
        std::vector<int> gifts;
        if (!obs.opened || !obs.drawn)
            return gifts;
        Context ctx(obs);
        const std::vector<Card*>& hand = ctx.board.hand;
        const double now = ctx.cost(hand);
        Card* joker = ctx.board.make(UtilGame::getCodeCard(kJolly, 5, 0));
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (!ctx.board.replacesJoker(hand[i]))
                continue;
            std::vector<Card*> after = hand;
            after[i] = joker;
            if (ctx.cost(after) <= now + 0.25)
                gifts.push_back(codeOf(*hand[i]));
        }
        return gifts;
    });
}

std::vector<std::vector<int>> meldsToLay(const Observation& obs) {
    return timed([&] {
        std::vector<std::vector<int>> none;
        if (!obs.drawn)
            return none;
        if (auto out = findGoOut(obs))
            return out->melds;
        // Held melds give the others nothing to attach to and no joker to win back.
        if (obs.opened)
            return layHeldMelds(obs) ? heldMelds(Context(obs)) : none;
        Context ctx(obs);
        Codes opening = openingMelds(ctx);
        if (jokersIn(opening) > kOpeningJokers && !endIsNear(obs))
            return none;
        return opening;
    });
}

int cardToAttach(const Observation& obs) {
    return timed([&] {
        if (!obs.drawn || !obs.opened || obs.hand.size() < 2)
            return -1;
        // A card that fits the table stays in hand until it goes out with the rest: put
        // down early, it moves a run's end along for the others and the hand loses a card
        // it could still use or throw.
        if (auto out = findGoOut(obs)) {
            if (out->melds.empty() && !out->attaches.empty())
                return out->attaches.front();
        }
        return -1;
    });
}

int cardToDiscard(const Observation& obs) {
    Deliberation d = Deliberation::discard(obs);
    while (!d.done())
        d.step(1000);
    return d.answer();
}

struct Deliberation::Work {
    explicit Work(const Observation& o) : obs(o), ctx(obs) {}

    // What one card thrown leaves: the hand's weight, its chances and the card's danger.
    void weigh(int i) {
        if (cards[i] == skip)
            return;
        std::vector<Card*> rest = cards;
        rest.erase(rest.begin() + i);
        double total = ctx.cost(rest) - kOuts * ctx.drawGain(rest) + ctx.throwCost(cards[i]);
        if (obs.forPoints)
            total += keptCost(obs, codesOf(rest));
        if (!taking)
            total -= kGoOutChance * ctx.goOutChance(rest);
        // Before the opening, nothing counts like opening soon: only then may it take the
        // pile and put cards on the others' melds.
        if (!obs.opened)
            total -= kOpenChance * ctx.openChance(rest);
        if (best == -1 || total < bestCost - 1e-9) {
            best = i;
            bestCost = total;
        }
    }

    void finish() {
        finished = true;
        if (taking)
            answer = best != -1 && bestCost < drawing - kTakeMargin ? 1 : 0;
        else
            answer = best == -1 ? (obs.hand.empty() ? -1 : obs.hand.front()) : obs.hand[best];
        if (recording())
            samples().push_back(micros);
    }

    const Observation obs;
    Context ctx;
    bool taking = false;
    std::vector<Card*> cards;
    const Card* skip = nullptr;
    // Taking is worth it only against what a draw is worth, weighed first.
    bool drawWeighed = true;
    double drawing = 0;
    int next = 0;
    int best = -1;
    double bestCost = 0;
    bool finished = false;
    int answer = 0;
    double micros = 0;
};

Deliberation::Deliberation(std::unique_ptr<Work> work) : work_(std::move(work)) {}
Deliberation::Deliberation(Deliberation&&) noexcept = default;
Deliberation& Deliberation::operator=(Deliberation&&) noexcept = default;
Deliberation::~Deliberation() = default;

Deliberation Deliberation::takeDiscard(const Observation& obs) {
    const std::clock_t start = cpuNow();
    auto w = std::make_unique<Work>(obs);
    w->taking = true;
    const auto decided = [&](int answer) {
        w->micros = double(cpuNow() - start) * 1e6 / CLOCKS_PER_SEC;
        w->best = -1;
        w->drawing = 0;
        w->finish();
        w->answer = answer;
        return Deliberation(std::move(w));
    };
    if (!obs.opened || obs.drawn || obs.pile.empty())
        return decided(0);
    Card* top = w->ctx.board.make(obs.pile.back());
    if (w->ctx.board.replacesJoker(top))
        return decided(1);
    Observation with = obs;
    with.hand.push_back(obs.pile.back());
    with.pile.pop_back();
    if (findGoOut(with))
        return decided(1);
    w->cards = w->ctx.board.hand;
    w->cards.push_back(top);
    w->skip = top;
    w->drawWeighed = false;
    w->micros = double(cpuNow() - start) * 1e6 / CLOCKS_PER_SEC;
    return Deliberation(std::move(w));
}

Deliberation Deliberation::discard(const Observation& obs) {
    const std::clock_t start = cpuNow();
    auto w = std::make_unique<Work>(obs);
    const auto decided = [&](int answer) {
        w->micros = double(cpuNow() - start) * 1e6 / CLOCKS_PER_SEC;
        w->finish();
        w->answer = answer;
        return Deliberation(std::move(w));
    };
    if (obs.hand.size() <= 1)
        return decided(obs.hand.empty() ? -1 : obs.hand.front());
    const int taken = obs.takenThisTurn();
    if (auto out = findGoOut(obs)) {
        if (out->melds.empty() && out->attaches.empty() && out->discard != taken)
            return decided(out->discard);
    }
    w->cards = w->ctx.board.hand;
    // Thrown back, the card taken would leave the turn where it began: with two seats doing
    // so the deal would never end.
    for (const Card* c : w->cards) {
        if (codeOf(*c) == taken)
            w->skip = c;
    }
    w->micros = double(cpuNow() - start) * 1e6 / CLOCKS_PER_SEC;
    return Deliberation(std::move(w));
}

Deliberation Deliberation::answered(int answer) {
    auto w = std::make_unique<Work>(Observation{});
    w->finished = true;
    w->answer = answer;
    return Deliberation(std::move(w));
}

bool Deliberation::done() const {
    return work_->finished;
}

void Deliberation::step(int cards) {
    Work& w = *work_;
    if (w.finished)
        return;
    const std::clock_t start = cpuNow();
    if (!w.drawWeighed) {
        // A draw brings its own gain now and the hand's chances after it.
        const std::vector<Card*>& hand = w.ctx.board.hand;
        w.drawing = w.ctx.cost(hand) - (1 + kOuts) * w.ctx.drawGain(hand);
        w.drawWeighed = true;
        --cards;
    }
    for (; cards > 0 && w.next < int(w.cards.size()); --cards)
        w.weigh(w.next++);
    w.micros += double(cpuNow() - start) * 1e6 / CLOCKS_PER_SEC;
    if (w.next >= int(w.cards.size()) && w.drawWeighed)
        w.finish();
}

int Deliberation::answer() const {
    return work_->answer;
}

void recordDecisionTimes(bool on) {
    recording() = on;
}

const std::vector<double>& decisionMicros() {
    return samples();
}

}  // namespace trevolo::esperto
