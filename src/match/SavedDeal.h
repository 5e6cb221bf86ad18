#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "match/MatchState.h"

namespace trevolo {

// A deal in progress as it is kept between two runs of the game: the match at rest, the
// computer level that plays it and, for a mode that keeps more (a points match), one JSON
// object of its own.
struct SavedDeal {
    static constexpr int kVersion = 2;

    MatchState state;
    std::string level = "normale";        // a name of resources/LevelNames.h
    std::optional<nlohmann::json> extra;  // an object
    // No deal in play: a match between two deals, whose next deal is still to come. Only
    // the state's table size and the seat that led the last deal are kept; the mode's own
    // object carries the rest.
    bool nextDeal = false;

    // One line of text.
    std::string toText() const;
    // The deal in the text, or none when the text is not a whole, sound deal of this
    // version in play: every card once, the seats, levels and counters within their ranges
    // (or, between two deals, a table size, a seat and the mode's object).
    // The human plays seat 0 again, whoever played it when it was kept.
    static std::optional<SavedDeal> fromText(const std::string& text);
};

// The match with every card on its way landed: in its hand after the hand's cards, or in
// its column laid again, and a turn that was passing passed. What a match at rest shows.
MatchState settled(const MatchState& s);

}  // namespace trevolo
