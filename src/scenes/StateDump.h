#pragma once
// The game's state as one JSON object: what `trevolo script` prints for `dump` and what
// the browser build hands to its test automation.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace trevolo {

class Card;
class MemoryPreferences;

int cardCode(const Card& card);
nlohmann::json cardCodes(const std::vector<Card*>& cards);

// Sounds and log lines are the ones since the previous dump; the caller takes them.
nlohmann::json dumpState(Engine& engine, double time, const MemoryPreferences& prefs,
                         const std::vector<std::string>& sounds,
                         const std::vector<std::string>& log);

}  // namespace trevolo
