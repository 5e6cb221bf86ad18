#include "match/SavedDeal.h"

#include <array>

#include "cards/UtilGame.h"
#include "match/MatchMoves.h"
#include "match/MatchStateJson.h"
#include "resources/LevelNames.h"

namespace trevolo {

using nlohmann::json;

namespace {

constexpr const char* kMarker = "trevolo-deal";

bool plays(int players, int seat) {
    return seat >= 0 && seat <= 3 && (players == 4 || seat == 0 || seat == 2);
}

// Every card of the two decks exactly once, wherever it lies.
bool everyCardOnce(const MatchState& s) {
    std::array<int, UtilGame::NUM_CARDS + 1> seen{};
    auto count = [&seen](int code) { ++seen[std::size_t(code)]; };
    for (int c : s.stock)
        count(c);
    for (const SeatState& seat : s.seats) {
        for (int c : seat.hand)
            count(c);
    }
    for (const auto& column : s.columns) {
        for (const CardValue& v : column)
            count(v.code);
    }
    for (int c : s.discard)
        count(c);
    for (int code = 1; code <= UtilGame::NUM_CARDS; ++code) {
        if (seen[std::size_t(code)] != 1)
            return false;
    }
    return true;
}

// A deal that can go on: in play, at rest, its seats and counters in range.
bool sound(const MatchState& s) {
    if (s.dealing || s.dealOver || !s.atRest() || !plays(s.players, s.current) ||
        !plays(s.players, s.first) || s.turns < 0 || s.streak < -1 ||
        s.seats[std::size_t(s.current)].hand.empty())
        return false;
    for (int i = 0; i < 4; ++i) {
        const SeatState& seat = s.seats[std::size_t(i)];
        if (levelIndex(seat.level) == -1)
            return false;
        if (!plays(s.players, i) && (!seat.hand.empty() || seat.opened || seat.drawn))
            return false;
    }
    for (const auto& column : s.columns) {
        if (column.empty())
            return false;
    }
    return everyCardOnce(s);
}

// Between two deals: the table size, the seat that led the last deal and the mode's
// object, which alone says how the match stands.
std::optional<SavedDeal> nextDealFrom(const json& j, SavedDeal d) {
    const json& next = j.at("next");
    if (!next.is_object() || next.size() != 2 || !next.contains("players") ||
        !next.contains("first") || !next.at("players").is_number_integer() ||
        !next.at("first").is_number_integer() || !j.contains("extra") || !j.at("extra").is_object())
        return std::nullopt;
    const long long players = next.at("players").get<long long>();
    const long long first = next.at("first").get<long long>();
    if ((players != 2 && players != 4) || first < 0 || first > 3 ||
        !plays(int(players), int(first)))
        return std::nullopt;
    d.nextDeal = true;
    d.state.players = int(players);
    d.state.first = int(first);
    d.extra = j.at("extra");
    return d;
}

}  // namespace

MatchState settled(const MatchState& s) {
    MatchState out = s;
    for (SeatState& seat : out.seats) {
        seat.hand.insert(seat.hand.end(), seat.arriving.begin(), seat.arriving.end());
        seat.arriving.clear();
    }
    while (!out.toColumns.empty())
        MatchMoves::layAgain(out, out.toColumns.front().column);
    if (out.passing)
        MatchMoves::endTurn(out);
    return out;
}

std::string SavedDeal::toText() const {
    json out = {{"game", kMarker}, {"version", kVersion}, {"level", level}};
    if (nextDeal)
        out["next"] = {{"players", state.players}, {"first", state.first}};
    else
        out["state"] = toJson(settled(state));
    if (extra && extra->is_object())
        out["extra"] = *extra;
    return out.dump();
}

std::optional<SavedDeal> SavedDeal::fromText(const std::string& text) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("game") || j.at("game") != kMarker)
        return std::nullopt;
    if (!j.contains("version") || j.at("version") != kVersion || !j.contains("level") ||
        !j.at("level").is_string() || j.contains("state") == j.contains("next"))
        return std::nullopt;
    SavedDeal d;
    d.level = j.at("level").get<std::string>();
    if (levelIndex(d.level) == -1)
        return std::nullopt;
    if (j.contains("next"))
        return nextDealFrom(j, std::move(d));
    std::string problem;
    std::optional<MatchState> state = matchStateFromJson(j.at("state"), problem);
    if (!state || !sound(*state))
        return std::nullopt;
    d.state = std::move(*state);
    for (int i = 0; i < 4; ++i)
        d.state.seats[std::size_t(i)].automatic = i != 0;
    if (j.contains("extra")) {
        if (!j.at("extra").is_object())
            return std::nullopt;
        d.extra = j.at("extra");
    }
    return d;
}

}  // namespace trevolo
