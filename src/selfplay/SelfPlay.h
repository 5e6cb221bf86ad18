#pragma once
// Deal after deal of a headless game scene on virtual time, every seat played by the
// computer (or, as a monkey, the human seat left to random taps), with the rules of a
// deal checked after every frame.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "match/MatchState.h"
#include "resources/LevelNames.h"
#include "selfplay/DealInvariants.h"
#include "selfplay/SeatLevels.h"

namespace trevolo {

struct SelfPlayOptions {
    int players = 2;
    int deals = 1;
    // More than 0: points matches, this many whole ones, in place of `deals`; a match whose
    // deal is cut at the turn limit counts as played and won by nobody.
    int matches = 0;
    std::uint64_t seed = 1;
    // The human seat stays human and random taps hit random objects and points.
    bool monkey = false;
    // Off for fast runs: the same deals, counted the same way, with nothing checked.
    bool checkInvariants = true;
    // Empty: preferences and statistics in memory; otherwise their folder on disk.
    std::string dataDir;
    // One level per playing seat in seat order; empty: every seat as the game scene plays it.
    std::vector<Level> levels;
    // The levels move half the table round after half the deals.
    bool swap = false;
    // A deal past this many turns is reported and cut short, and the run goes on.
    int maxTurns = DealInvariants::kMaxTurns;
    // Called after each deal ends with the number of deals ended so far.
    std::function<void(int)> onDeal;
    // With matches: called after each match ends with the number ended so far.
    std::function<void(int)> onMatch;
    // Called with the match as each deal's first turn begins.
    std::function<void(const MatchState&)> onFirstTurn;
};

struct SelfPlayResult {
    int deals = 0;
    std::array<int, 4> wins{};
    int emptyStock = 0;
    long turns = 0;
    int violations = 0;
    std::vector<InvariantFailure> failures;
    std::uint64_t frames = 0;
    double wallSeconds = 0;
    // The scene's moves played again on plain states by the checker, and those of the
    // human's seat among them (the monkey's taps that were allowed).
    long movesReplayed = 0;
    long humanMovesReplayed = 0;
    // Deals won by each level's seats (by its place in the list); counted only when levels
    // are given.
    std::array<int, kLevelCount> winsByLevel{};
    // Points matches: how many ended, won by each seat and by each level.
    int matches = 0;
    std::array<int, 4> matchWins{};
    std::array<int, kLevelCount> matchWinsByLevel{};
    // A file of the data folder could not be written; the run went on in memory.
    bool storeWriteFailed = false;
};

SelfPlayResult runSelfPlay(const SelfPlayOptions& options);

}  // namespace trevolo
