#include "match/SavedDeal.h"

#include <array>

#include "cards/UtilGame.h"
#include "match/MatchMoves.h"

namespace trevolo {

using nlohmann::json;

namespace {

constexpr const char* kMarker = "trevolo-deal";

json valueOut(const CardValue& v) {
    return json::array(
        {v.code, v.valoreOrd, v.mySemeOrder, v.valoreOrdFreez, v.mySemeOrderFreez, v.isJollyTris});
}

// Reads that fail leave `ok` false; every later read then does nothing.
class Reader {
  public:
    bool ok = true;

    int integer(const json& j, const char* key, int lo, int hi) {
        if (!ok || !j.is_object() || !j.contains(key))
            return fail();
        return integer(j.at(key), lo, hi);
    }
    int integer(const json& j, int lo, int hi) {
        if (!ok || !j.is_number_integer())
            return fail();
        const auto v = j.get<long long>();
        if (v < lo || v > hi)
            return fail();
        return int(v);
    }
    bool flag(const json& j, const char* key) {
        if (!ok || !j.is_object() || !j.contains(key) || !j.at(key).is_boolean()) {
            fail();
            return false;
        }
        return j.at(key).get<bool>();
    }
    const json& array(const json& j, const char* key) {
        static const json empty = json::array();
        if (!ok || !j.is_object() || !j.contains(key) || !j.at(key).is_array()) {
            fail();
            return empty;
        }
        return j.at(key);
    }
    std::vector<int> codes(const json& j, const char* key) {
        std::vector<int> out;
        for (const json& c : array(j, key))
            out.push_back(integer(c, 1, UtilGame::NUM_CARDS));
        return out;
    }
    CardValue value(const json& j) {
        CardValue v;
        if (!ok || !j.is_array() || j.size() != 6 || !j[5].is_boolean()) {
            fail();
            return v;
        }
        v.code = integer(j[0], 1, UtilGame::NUM_CARDS);
        v.valoreOrd = integer(j[1], -1, 14);
        v.mySemeOrder = integer(j[2], -1, 6);
        v.valoreOrdFreez = integer(j[3], -1, 14);
        v.mySemeOrderFreez = integer(j[4], -1, 6);
        v.isJollyTris = j[5].get<bool>();
        return v;
    }
    int fail() {
        ok = false;
        return 0;
    }
};

bool plays(int players, int seat) {
    return players == 4 || seat == 0 || seat == 2;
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

}  // namespace

MatchState settled(const MatchState& s) {
    MatchState out = s;
    for (SeatState& seat : out.seats) {
        seat.hand.insert(seat.hand.end(), seat.arriving.begin(), seat.arriving.end());
        seat.arriving.clear();
    }
    while (!out.toColumns.empty())
        MatchMoves::layAgain(out, out.toColumns.front().column);
    return out;
}

std::string SavedDeal::toText() const {
    const MatchState rest = settled(state);
    json seats = json::array();
    for (const SeatState& seat : rest.seats)
        seats.push_back({{"hand", seat.hand}, {"opened", seat.opened}, {"drawn", seat.drawn}});
    json columns = json::array();
    for (const auto& column : rest.columns) {
        json out = json::array();
        for (const CardValue& v : column)
            out.push_back(valueOut(v));
        columns.push_back(out);
    }
    json history = json::array();
    for (const PileEvent& e : pile)
        history.push_back(json::array({e.seat, e.code, e.taken}));
    json out = {{"game", kMarker},     {"version", kVersion},     {"players", rest.players},
                {"level", level},      {"current", rest.current}, {"first", rest.first},
                {"turns", rest.turns}, {"streak", rest.streak},   {"stock", rest.stock},
                {"seats", seats},      {"columns", columns},      {"discard", rest.discard},
                {"pile", history}};
    if (extra && extra->is_object())
        out["extra"] = *extra;
    return out.dump();
}

std::optional<SavedDeal> SavedDeal::fromText(const std::string& text) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    if (!j.contains("game") || j.at("game") != kMarker)
        return std::nullopt;
    Reader r;
    if (r.integer(j, "version", 0, 1 << 30) != kVersion || !r.ok)
        return std::nullopt;
    SavedDeal d;
    MatchState& s = d.state;
    s.players = r.integer(j, "players", 2, 4);
    if (s.players == 3)
        r.fail();
    d.level = r.integer(j, "level", 0, 100);
    s.current = r.integer(j, "current", 0, 3);
    s.first = r.integer(j, "first", 0, 3);
    s.turns = r.integer(j, "turns", 0, 1 << 20);
    s.streak = r.integer(j, "streak", -1, 1 << 20);
    s.stock = r.codes(j, "stock");
    const json& seats = r.array(j, "seats");
    if (seats.size() != 4)
        r.fail();
    for (std::size_t i = 0; i < 4 && r.ok; ++i) {
        SeatState& seat = s.seats[i];
        seat.hand = r.codes(seats[i], "hand");
        seat.opened = r.flag(seats[i], "opened");
        seat.drawn = r.flag(seats[i], "drawn");
        seat.automatic = i != 0;
        if (!plays(s.players, int(i)) && (!seat.hand.empty() || seat.opened || seat.drawn))
            r.fail();
    }
    for (const json& column : r.array(j, "columns")) {
        if (!column.is_array() || column.empty()) {
            r.fail();
            break;
        }
        std::vector<CardValue>& out = s.columns.emplace_back();
        for (const json& v : column)
            out.push_back(r.value(v));
    }
    s.discard = r.codes(j, "discard");
    for (const json& e : r.array(j, "pile")) {
        if (!e.is_array() || e.size() != 3 || !e[2].is_boolean()) {
            r.fail();
            break;
        }
        d.pile.push_back(
            {r.integer(e[0], -1, 3), r.integer(e[1], 1, UtilGame::NUM_CARDS), e[2].get<bool>()});
    }
    if (j.contains("extra")) {
        if (!j.at("extra").is_object())
            r.fail();
        else
            d.extra = j.at("extra");
    }
    if (!r.ok || !plays(s.players, s.current) || !plays(s.players, s.first) ||
        s.seats[s.current].hand.empty() || !everyCardOnce(s))
        return std::nullopt;
    return d;
}

}  // namespace trevolo
