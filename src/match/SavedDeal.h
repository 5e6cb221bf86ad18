#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/MatchState.h"
#include "match/PileEvent.h"

namespace trevolo {

// A deal in progress as it is kept between two runs of the game: the match at rest, what
// the pile has seen, the computer level that plays it and, for a mode that keeps more
// (a points match), one JSON object of its own.
struct SavedDeal {
    static constexpr int kVersion = 1;

    MatchState state;
    std::vector<PileEvent> pile;
    int level = 0;
    std::optional<nlohmann::json> extra;  // an object

    // One line of text.
    std::string toText() const;
    // The deal in the text, or none when the text is not a whole, sound deal of this
    // version: every card once, the seats and counters within their ranges.
    static std::optional<SavedDeal> fromText(const std::string& text);
};

// The match with every card on its way landed: in its hand after the hand's cards, or in
// its column laid again. What a match at rest shows.
MatchState settled(const MatchState& s);

}  // namespace trevolo
