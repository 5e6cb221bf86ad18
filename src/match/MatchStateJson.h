#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "match/MatchState.h"

namespace trevolo {

// A match state written as JSON, and read back equal to the original.
nlohmann::json toJson(const MatchState& state);
// The state a JSON text of toJson holds; none, with the reason in problem, for anything
// else (a missing or mistyped field, a seat or column out of range).
std::optional<MatchState> matchStateFromJson(const nlohmann::json& j, std::string& problem);

}  // namespace trevolo
