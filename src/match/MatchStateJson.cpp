/*
 * Writes a match state as JSON and reads it back, refusing a text whose fields or cards do not fit
 * together. Writers and readers of a table card, a seat and a column go in pairs, and the two of a
 * pair must agree on keys and positions. The readers report trouble by throwing;
 * matchStateFromJson alone catches, and turns the message into problem and an empty result. It
 * fills a local state and checks it as a whole at the end, so the caller gets a complete state or
 * none.
 */
#include "match/MatchStateJson.h"

#include <array>

namespace trevolo {

namespace {

using nlohmann::json;

// at throws when the key is missing. The type is checked too, because a loop over a JSON null runs
// zero times and would pass for an empty list.
const json& listAt(const json& j, const char* key) {
    const json& list = j.at(key);
    if (!list.is_array())
        throw std::invalid_argument(std::string(key) + " is not a list");
    return list;
}

// Card codes run 1..108: anything else would index past the rules' tables.
int codeFrom(const json& j) {
    const int code = j.get<int>();
    if (code < 1 || code > 108)
        throw std::out_of_range("card code " + std::to_string(code) + " is not 1 to 108");
    return code;
}

std::vector<int> codesFrom(const json& j) {
    if (!j.is_array())
        throw std::invalid_argument("a list of cards is not a list");
    std::vector<int> out;
    for (const json& code : j)
        out.push_back(codeFrom(code));
    return out;
}

// The six values have no keys, only places: cardFrom reads them in this same order, so both must
// change together.
json cardJson(const CardValue& c) {
    return json::array(
        {c.code, c.valoreOrd, c.mySemeOrder, c.valoreOrdFreez, c.mySemeOrderFreez, c.isJollyTris});
}

CardValue cardFrom(const json& j) {
    // The size is checked first, since operator[] on a const JSON array does not check its index.
    if (!j.is_array() || j.size() != 6)
        throw std::invalid_argument("a table card is not six values");
    CardValue c;
    c.code = codeFrom(j[0]);
    c.valoreOrd = j[1].get<int>();
    c.mySemeOrder = j[2].get<int>();
    c.valoreOrdFreez = j[3].get<int>();
    c.mySemeOrderFreez = j[4].get<int>();
    c.isJollyTris = j[5].get<bool>();
    return c;
}

json seatJson(const SeatState& s) {
    return {{"hand", s.hand},           {"opened", s.opened}, {"drawn", s.drawn},
            {"automatic", s.automatic}, {"level", s.level},   {"arriving", s.arriving}};
}

// Reading with at makes all six keys required: a seat without one of them is refused, not filled
// with defaults.
SeatState seatFrom(const json& j) {
    SeatState s;
    s.hand = codesFrom(j.at("hand"));
    s.opened = j.at("opened").get<bool>();
    s.drawn = j.at("drawn").get<bool>();
    s.automatic = j.at("automatic").get<bool>();
    s.level = j.at("level").get<std::string>();
    s.arriving = codesFrom(j.at("arriving"));
    return s;
}

json columnJson(const std::vector<CardValue>& column) {
    // Made as an array from the start, so that an empty column is written as [] and not as null,
    // which columnFrom refuses.
    json out = json::array();
    for (const CardValue& c : column)
        out.push_back(cardJson(c));
    return out;
}

std::vector<CardValue> columnFrom(const json& j) {
    if (!j.is_array())
        throw std::invalid_argument("a column is not a list");
    std::vector<CardValue> out;
    for (const json& c : j)
        out.push_back(cardFrom(c));
    return out;
}

void requireSeat(int seat, bool allowNone) {
    if ((seat < 0 || seat > 3) && !(allowNone && seat == -1))
        throw std::out_of_range("seat " + std::to_string(seat) + " is not 0 to 3");
}

// With two players the seats in use are 0 and 2, the pair that seatAfter alternates between.
bool playing(const MatchState& s, int seat) {
    return s.players == 4 || seat == 0 || seat == 2;
}

// Every card in one place at most, and no card or turn at a seat the table size leaves
// empty: a state that could not have been played is refused whole.
void requireSound(const MatchState& s) {
    // Indexed by the code itself, so 109 places serve codes 1 to 108 and place 0 stays unused;
    // codeFrom has already checked the range. dealOrder and history are not counted, as they
    // record cards that may also lie somewhere now. A card found nowhere is no error.
    std::array<bool, 109> seen{};
    const auto place = [&seen](int code) {
        if (seen[std::size_t(code)])
            throw std::invalid_argument("card " + std::to_string(code) + " is in two places");
        seen[std::size_t(code)] = true;
    };
    for (int code : s.stock)
        place(code);
    for (int code : s.discard)
        place(code);
    for (std::size_t i = 0; i < s.seats.size(); ++i) {
        const SeatState& seat = s.seats[i];
        if (!playing(s, int(i)) && (!seat.hand.empty() || !seat.arriving.empty()))
            throw std::invalid_argument("seat " + std::to_string(i) + " does not play");
        for (int code : seat.hand)
            place(code);
        for (int code : seat.arriving)
            place(code);
    }
    for (const auto& column : s.columns) {
        for (const CardValue& c : column)
            place(c.code);
    }
    for (const ColumnArrival& a : s.toColumns)
        place(a.card.code);
    // requireSeat checks only for 0 to 3, without knowing the table: with two players a current of
    // 1 gets past it and is refused here, while -1 passes.
    if (s.current != -1 && !playing(s, s.current))
        throw std::invalid_argument("seat " + std::to_string(s.current) + " does not play");
    if (s.first != -1 && !playing(s, s.first))
        throw std::invalid_argument("seat " + std::to_string(s.first) + " does not play");
}

}  // namespace

nlohmann::json toJson(const MatchState& state) {
    json seats = json::array();
    for (const SeatState& s : state.seats)
        seats.push_back(seatJson(s));
    json columns = json::array();
    for (const auto& column : state.columns)
        columns.push_back(columnJson(column));
    json history = json::array();
    for (const PileEvent& e : state.history)
        history.push_back(json::array({e.seat, e.code, e.taken}));
    json toColumns = json::array();
    for (const ColumnArrival& a : state.toColumns)
        toColumns.push_back({{"column", a.column}, {"card", cardJson(a.card)}});
    json out = {
        {"players", state.players}, {"dealOrder", state.dealOrder}, {"stock", state.stock},
        {"seats", seats},           {"columns", columns},           {"discard", state.discard},
        {"history", history},       {"toColumns", toColumns},       {"current", state.current},
        {"first", state.first},     {"turns", state.turns},         {"streak", state.streak},
        {"dealing", state.dealing}, {"dealOver", state.dealOver}};
    // Only for a deal of a points match, so that every other state is written as before.
    if (state.pointsMatch)
        out["pointsMatch"] = true;
    // Only between a discard and its turn's end, which a kept deal never is.
    if (state.passing)
        out["passing"] = true;
    return out;
}

std::optional<MatchState> matchStateFromJson(const nlohmann::json& j, std::string& problem) {
    try {
        MatchState s;
        s.players = j.at("players").get<int>();
        if (s.players != 2 && s.players != 4)
            throw std::out_of_range("players is not 2 or 4");
        s.dealOrder = codesFrom(j.at("dealOrder"));
        s.stock = codesFrom(j.at("stock"));
        const json& seats = j.at("seats");
        if (!seats.is_array() || seats.size() != s.seats.size())
            throw std::invalid_argument("seats is not four seats");
        for (std::size_t i = 0; i < s.seats.size(); ++i)
            s.seats[i] = seatFrom(seats[i]);
        for (const json& column : listAt(j, "columns"))
            s.columns.push_back(columnFrom(column));
        s.discard = codesFrom(j.at("discard"));
        for (const json& e : listAt(j, "history")) {
            if (!e.is_array() || e.size() != 3)
                throw std::invalid_argument("a pile event is not three values");
            PileEvent event{e.at(0).get<int>(), codeFrom(e.at(1)), e.at(2).get<bool>()};
            requireSeat(event.seat, true);
            s.history.push_back(event);
        }
        for (const json& a : listAt(j, "toColumns")) {
            ColumnArrival arrival{a.at("column").get<int>(), cardFrom(a.at("card"))};
            // Needs the columns, which is why they are read earlier: with 3 columns, 0 to 2 are
            // accepted and 3 is refused.
            if (arrival.column < 0 || arrival.column >= int(s.columns.size()))
                throw std::out_of_range("a card goes to a column that is not there");
            s.toColumns.push_back(arrival);
        }
        s.current = j.at("current").get<int>();
        requireSeat(s.current, true);
        s.first = j.at("first").get<int>();
        requireSeat(s.first, true);
        s.turns = j.at("turns").get<int>();
        s.streak = j.at("streak").get<int>();
        s.dealing = j.at("dealing").get<bool>();
        s.dealOver = j.at("dealOver").get<bool>();
        // These two keys are written only when true, so a missing one reads as false; other
        // missing fields throw.
        s.pointsMatch = j.value("pointsMatch", false);
        s.passing = j.value("passing", false);
        // Comes last because it weighs fields against one another: cards across all places, and
        // seats against players.
        requireSound(s);
        return s;
    } catch (const std::exception& e) {
        // The JSON library's exceptions derive from std::exception too, so a missing key or a
        // wrong type also ends here.
        problem = e.what();
        return std::nullopt;
    }
}

}  // namespace trevolo
