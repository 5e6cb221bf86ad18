// esperto_lab PLAYERS DEALS SEED [THREADS] [normale|baseline]: Esperto against Normale, or
// against the Esperto frozen in baseline/, which then takes every other seat. Deals come in
// pairs shuffled alike from the seed: Esperto at seat 0 in the first of a pair, at seat 2 in
// the second, so each side plays the other's cards. Prints the share of won deals with its
// 95 % Wilson interval and where deals are won and lost: when each side opens, how fast it
// goes out, its takes, what it feeds the next seat, its dead cards after opening, who
// attaches to whose melds. LAB_TRACE=1 prints every Esperto turn. The deals are not those of
// `trevolo sim`; judge a change there too.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "baseline/BaselineTurn.h"
#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "computer/EspertoPolicy.h"
#include "computer/HandAnalysis.h"
#include "computer/Levels.h"
#include "computer/ObserveMatch.h"
#include "computer/Playout.h"

using namespace trevolo;

namespace {

// A share of two counts, 0 for none.
double per(long part, long whole) {
    return static_cast<double>(part) / static_cast<double>(std::max(1L, whole));
}

struct Tally {
    long deals = 0, won = 0, espertoWins = 0;
    // Per side (0 Esperto, 1 Normale): sums over seats that played.
    std::array<long, 2> seats{}, opened{}, openTurnSum{}, wins{}, winTurnSum{}, openToOutSum{};
    std::array<long, 2> takes{}, turnsPlayed{}, fedNext{}, discards{};
    std::array<long, 2> jokersAtEnd{};
    long normaleWinsFedByEsperto = 0;
    long normaleWins = 0;
    std::array<long, 60> espertoOpenHist{}, normaleOpenHist{};
    // Esperto's deals lost: unopened, or opened with this many dead cards left.
    long lostUnopened = 0;
    long normaleAttachToEsperto = 0, normaleAttachAll = 0;
    std::array<long, 4> winsByOffset{};
    // Dead cards at the end of each own turn, by turns since opening (0 = the opening turn).
    std::array<std::array<double, 12>, 2> deadSum{};
    std::array<std::array<long, 12>, 2> deadN{};
    std::array<long, 16> lostDead{};
    std::array<long, 16> lostDeadWinnerTurn{};

    void add(const Tally& o) {
        deals += o.deals, won += o.won, espertoWins += o.espertoWins;
        for (int i = 0; i < 2; ++i) {
            seats[i] += o.seats[i], opened[i] += o.opened[i], openTurnSum[i] += o.openTurnSum[i];
            wins[i] += o.wins[i], winTurnSum[i] += o.winTurnSum[i];
            openToOutSum[i] += o.openToOutSum[i], takes[i] += o.takes[i];
            turnsPlayed[i] += o.turnsPlayed[i], fedNext[i] += o.fedNext[i];
            discards[i] += o.discards[i], jokersAtEnd[i] += o.jokersAtEnd[i];
        }
        normaleWinsFedByEsperto += o.normaleWinsFedByEsperto;
        normaleWins += o.normaleWins;
        lostUnopened += o.lostUnopened;
        normaleAttachToEsperto += o.normaleAttachToEsperto;
        normaleAttachAll += o.normaleAttachAll;
        for (int i = 0; i < 4; ++i)
            winsByOffset[i] += o.winsByOffset[i];
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 12; ++i)
                deadSum[a][i] += o.deadSum[a][i], deadN[a][i] += o.deadN[a][i];
        for (int i = 0; i < 16; ++i)
            lostDead[i] += o.lostDead[i];
        for (int i = 0; i < 60; ++i)
            espertoOpenHist[i] += o.espertoOpenHist[i], normaleOpenHist[i] += o.normaleOpenHist[i];
    }
};

// The turn of the seat to play: Esperto's, the frozen Esperto's or Normale's, each played by
// the one turn loop of every level.
std::unique_ptr<LevelTurn> turnFor(bool esperto, bool vsBaseline) {
    if (esperto)
        return levelNamed("esperto").turn();
    if (vsBaseline)
        return std::make_unique<espertobase::BaselineTurn>();
    return levelNamed("normale").turn();
}

bool isJoker(int code) {
    return Card::fromCode(code).valore == Card::VAL_JOLLY;
}

bool trace = std::getenv("LAB_TRACE") != nullptr;

std::string name(int code) {
    const int r = UtilGame::getRealValCard(code);
    if (r == 14)
        return "JK";
    static const char* ranks = "?A23456789TJQK";
    static const char* suits = "cshd";
    return std::string(1, ranks[r]) + suits[UtilGame::getSemeCard(code)];
}

std::string names(const std::vector<int>& codes) {
    std::string out;
    for (int c : codes)
        out += name(c) + " ";
    return out;
}

void show(const MatchState& s, int seat, const char* what) {
    if (!trace)
        return;
    std::printf("  [%s] seat %d %s hand: %s| pile top %s\n", what, seat,
                s.seats[seat].opened ? "open" : "closed", names(s.seats[seat].hand).c_str(),
                s.discard.empty() ? "-" : name(s.discard.back()).c_str());
}

void playDeal(int players, int deal, bool vsBaseline, std::uint64_t seed, Tally& t) {
    std::mt19937_64 rng(seed * 1000003 + std::uint64_t(deal / 2));
    std::vector<int> codes(108);
    std::iota(codes.begin(), codes.end(), 1);
    std::shuffle(codes.begin(), codes.end(), rng);
    MatchState s;
    s.players = players;
    std::vector<int> seats = players == 4 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2};
    std::size_t k = 0;
    for (int seat : seats)
        for (int i = 0; i < 13; ++i)
            s.seats[seat].hand.push_back(codes[k++]);
    s.discard.push_back(codes[k++]);
    s.stock.assign(codes.begin() + long(k), codes.end());
    s.history.assign(1, {-1, s.discard.back(), false});
    const int esperto = deal % 2 == 0 ? 0 : 2;
    s.first = seats[std::size_t(deal / 2) % seats.size()];
    s.current = s.first;
    s.turns = s.current == 0 ? 1 : 0;
    std::array<int, 4> ownTurns{}, openTurn{-1, -1, -1, -1};
    std::array<bool, 4> tookLast{};
    int lastDiscarder = -1;
    std::vector<int> owned;
    for (int turn = 0; turn < 2000 && !s.dealOver; ++turn) {
        const int seat = s.current;
        const int side = seat == esperto ? 0 : 1;
        ++ownTurns[seat];
        ++t.turnsPlayed[side];
        const int prev = lastDiscarder;
        const std::size_t historyBefore = s.history.size();
        if (trace && seat == esperto) {
            std::printf("turn %d table:", turn);
            for (const auto& col : s.columns) {
                std::vector<int> codes;
                codes.reserve(col.size());
                for (const auto& c : col)
                    codes.push_back(c.code);
                std::printf(" [%s]", names(codes).c_str());
            }
            std::printf("\n");
        }
        std::vector<std::size_t> sizes;
        for (const auto& col : s.columns)
            sizes.push_back(col.size());
        const std::size_t before = s.columns.size();
        Playout::playTurn(s, *turnFor(seat == esperto, vsBaseline));
        if (seat == esperto) {
            for (std::size_t c = before; c < s.columns.size(); ++c)
                owned.push_back(int(c));
        }
        bool took = false;
        for (std::size_t e = historyBefore; e < s.history.size(); ++e)
            took = took || (s.history[e].seat == seat && s.history[e].taken);
        if (trace && seat == esperto) {
            show(s, seat, "end");
            std::printf("  took %d, discards %s\n", int(took),
                        s.history.back().taken ? "-" : name(s.history.back().code).c_str());
        }
        if (seat != esperto) {
            for (std::size_t c = 0; c < sizes.size(); ++c) {
                const long grew = long(s.columns[c].size()) - long(sizes[c]);
                t.normaleAttachAll += grew;
                if (std::find(owned.begin(), owned.end(), int(c)) != owned.end())
                    t.normaleAttachToEsperto += grew;
            }
        }
        tookLast[seat] = took;
        if (took) {
            ++t.takes[side];
            if (prev != -1)
                ++t.fedNext[prev == esperto ? 0 : 1];
        }
        if (!s.dealOver || !s.seats[seat].hand.empty())
            lastDiscarder = seat, ++t.discards[side];
        if (openTurn[seat] == -1 && s.seats[seat].opened)
            openTurn[seat] = ownTurns[seat];
        if (openTurn[seat] != -1 && !s.dealOver) {
            const int since = ownTurns[seat] - openTurn[seat];
            if (since < 12) {
                const Observation obs = observe(s, seat);
                esperto::Board board(obs);
                const auto melds = esperto::findMelds(board.hand);
                t.deadSum[side][since] +=
                    esperto::bestSplit(board.hand, melds, {true, &board}).cost;
                ++t.deadN[side][since];
            }
        }
    }
    ++t.deals;
    if (trace)
        std::printf("deal over, winner seat %d (esperto %d)\n\n", s.current, esperto);
    const bool won = s.dealOver && s.seats[s.current].hand.empty();
    for (int seat : seats) {
        const int side = seat == esperto ? 0 : 1;
        ++t.seats[side];
        if (openTurn[seat] != -1) {
            ++t.opened[side];
            t.openTurnSum[side] += openTurn[seat];
            (side == 0 ? t.espertoOpenHist : t.normaleOpenHist)[std::min(openTurn[seat], 59)]++;
        }
        for (int c : s.seats[seat].hand)
            t.jokersAtEnd[side] += isJoker(c);
    }
    if (!won)
        return;
    ++t.won;
    const int w = s.current;
    const int side = w == esperto ? 0 : 1;
    ++t.wins[side];
    {
        int off = 0;
        for (int x = esperto; x != w; x = s.seatAfter(x))
            ++off;
        ++t.winsByOffset[off];
    }
    t.winTurnSum[side] += ownTurns[w];
    t.openToOutSum[side] += ownTurns[w] - openTurn[w];
    if (side == 0) {
        ++t.espertoWins;
    } else {
        ++t.normaleWins;
        if (!s.seats[esperto].opened) {
            ++t.lostUnopened;
        } else {
            const Observation obs = observe(s, esperto);
            esperto::Board board(obs);
            const auto melds = esperto::findMelds(board.hand);
            const double cost = esperto::bestSplit(board.hand, melds, {true, &board}).cost;
            t.lostDead[std::min(15, int(std::lround(cost)))]++;
        }
        // The winner's last turn took the card Esperto had just thrown.
        if (tookLast[w] && s.seatAfter(esperto) == w)
            ++t.normaleWinsFedByEsperto;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string against = argc > 5 ? argv[5] : "normale";
    if (argc < 4 || (against != "normale" && against != "baseline")) {
        std::fprintf(stderr,
                     "usage: esperto_lab PLAYERS DEALS SEED [THREADS] [normale|baseline]\n");
        return 2;
    }
    const bool vsBaseline = against == "baseline";
    const int players = std::atoi(argv[1]);
    const int deals = std::atoi(argv[2]);
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    const int threads = argc > 4 ? std::atoi(argv[4]) : 1;
    Tally total;
    std::mutex m;
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(std::max(0, threads)));
    for (int th = 0; th < threads; ++th) {
        pool.emplace_back([&, th] {
            Tally t;
            for (int d = th; d < deals; d += threads)
                playDeal(players, d, vsBaseline, seed, t);
            std::lock_guard lock(m);
            total.add(t);
        });
    }
    for (auto& p : pool)
        p.join();
    const Tally& t = total;
    const double n = static_cast<double>(std::max(1L, t.won));
    const double p = per(t.espertoWins, t.won), z = 1.96;
    const double c = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double h = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("players %d against %s deals %ld won %ld esperto %ld share %.1f%% [%.1f, %.1f]\n",
                players, against.c_str(), t.deals, t.won, t.espertoWins, 100 * p, 100 * (c - h),
                100 * (c + h));
    const char* names[2] = {"esperto", vsBaseline ? "baseline" : "normale"};
    for (int i = 0; i < 2; ++i) {
        std::printf(
            "%s: per seat win %.3f opened %.3f openTurn %.2f winTurn %.2f openToOut %.2f "
            "takes/turn %.3f fedNext/discard %.3f jokersAtEnd/seat %.3f\n",
            names[i], per(t.wins[i], t.seats[i]), per(t.opened[i], t.seats[i]),
            per(t.openTurnSum[i], t.opened[i]), per(t.winTurnSum[i], t.wins[i]),
            per(t.openToOutSum[i], t.wins[i]), per(t.takes[i], t.turnsPlayed[i]),
            per(t.fedNext[i], t.discards[i]), per(t.jokersAtEnd[i], t.seats[i]));
    }
    std::printf("opponent wins fed by esperto's last discard: %ld of %ld\n",
                t.normaleWinsFedByEsperto, t.normaleWins);
    std::printf("esperto lost %ld: unopened %ld; opened with dead cards:", t.won - t.espertoWins,
                t.lostUnopened);
    for (int i = 0; i < 10; ++i)
        std::printf(" %d:%ld", i, t.lostDead[i]);
    std::printf("\n");
    std::printf("opponent attaches: %ld, to esperto's columns %ld\n", t.normaleAttachAll,
                t.normaleAttachToEsperto);
    std::printf("wins by seat after esperto: %ld %ld %ld %ld\n", t.winsByOffset[0],
                t.winsByOffset[1], t.winsByOffset[2], t.winsByOffset[3]);
    std::printf("dead after own turn, by turns since opening (esperto | opponent):\n");
    for (int i = 0; i < 8; ++i)
        std::printf(
            "  %d: %.2f (%ld) | %.2f (%ld)\n", i,
            t.deadSum[0][i] / static_cast<double>(std::max(1L, t.deadN[0][i])), t.deadN[0][i],
            t.deadSum[1][i] / static_cast<double>(std::max(1L, t.deadN[1][i])), t.deadN[1][i]);
    std::printf("open turn histogram (esperto | opponent per seat):\n");
    for (int i = 1; i < 16; ++i)
        std::printf("  %2d: %.3f | %.3f\n", i, per(t.espertoOpenHist[i], t.seats[0]),
                    per(t.normaleOpenHist[i], t.seats[1]));
    return 0;
}
