/*
 * Adds each deal to the running totals and works out from them whether the match is won. leader()
 * is the single rule for that: addDeal() stores its answer in winner, which then blocks further
 * deals, and fromJson() runs it again to check a stored winner. Seats outside the match stay at
 * zero when deals are added, and loading insists on it.
 */
#include "rules/MatchScore.h"

namespace trevolo {

namespace {

// A two-player match uses seats 0 and 2.
bool playing(int players, int seat) {
    return players == 4 || seat == 0 || seat == 2;
}

bool readSeats(const nlohmann::json& j, const char* key, std::array<int, 4>& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4)
        return false;
    for (std::size_t s = 0; s < 4; ++s) {
        const nlohmann::json& v = (*it)[s];
        // The range is checked as long long, before the value is narrowed to int.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000)
            return false;
        out[s] = v.get<int>();
    }
    return true;
}

}  // namespace

int MatchScore::leader(int players, const std::array<int, 4>& total) {
    int best = -1;
    bool reached = false;
    bool shared = false;
    for (int s = 0; s < 4; ++s) {
        if (!playing(players, s))
            continue;
        const int t = total[std::size_t(s)];
        reached = reached || t >= kTarget;
        if (best == -1 || t < total[std::size_t(best)]) {
            best = s;
            // A new lowest total clears a tie seen higher up: with four players, 60, 60, 104, 30
            // gives seat 3, while 104, 30, 30, 60 gives -1.
            shared = false;
        } else if (t == total[std::size_t(best)]) {
            shared = true;
        }
    }
    return reached && !shared ? best : -1;
}

void MatchScore::addDeal(const std::array<int, 4>& points) {
    if (over())
        return;
    for (std::size_t s = 0; s < 4; ++s) {
        deal[s] = playing(players, int(s)) ? points[s] : 0;
        total[s] += deal[s];
    }
    ++deals;
    // Judged only once all four totals are updated, since a later seat may tie or undercut.
    winner = leader(players, total);
}

// players is read before the assignment, so the table size is kept.
void MatchScore::restart() {
    *this = MatchScore{players};
}

nlohmann::json MatchScore::toJson() const {
    return {{"players", players},
            {"total", total},
            {"deal", deal},
            {"deals", deals},
            {"winner", winner}};
}

std::optional<MatchScore> MatchScore::fromJson(const nlohmann::json& j) {
    if (!j.is_object())
        return std::nullopt;
    MatchScore s;
    const auto number = [&j](const char* key, int low, int high, int& out) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer())
            return false;
        const long long v = it->get<long long>();
        if (v < low || v > high)
            return false;
        out = int(v);
        return true;
    };
    if (!number("players", 2, 4, s.players) || (s.players != 2 && s.players != 4) ||
        !number("deals", 0, 1000000, s.deals) || !number("winner", -1, 3, s.winner) ||
        !readSeats(j, "total", s.total) || !readSeats(j, "deal", s.deal))
        return std::nullopt;
    for (int seat = 0; seat < 4; ++seat) {
        const std::size_t i = std::size_t(seat);
        if (!playing(s.players, seat) && (s.total[i] != 0 || s.deal[i] != 0))
            return std::nullopt;
        // The last deal is part of the total, so it cannot exceed it.
        if (s.deal[i] > s.total[i])
            return std::nullopt;
    }
    // A score is only ever written right after a deal was added to it, or as a new match.
    if (s.winner != leader(s.players, s.total))
        return std::nullopt;
    return s;
}

}  // namespace trevolo
