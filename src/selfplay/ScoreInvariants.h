#pragma once
// Checks the score of a points match as self-play goes: each deal's points are what the
// hands left at its end cost (the winner nothing, a seat that never opened 100), the totals
// add them up, and the match ends exactly when a total has reached 101 and one seat alone
// is lowest, then starts again from zero. Does nothing in a game scene without a points
// match.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/MatchEvents.h"
#include "platform/Node.h"
#include "selfplay/DealInvariants.h"

namespace trevolo {

class Engine;
class MgrGame;
class PointsMatch;

class ScoreInvariants {
  public:
    ScoreInvariants(Engine& engine, std::uint64_t seed);
    ~ScoreInvariants();
    ScoreInvariants(const ScoreInvariants&) = delete;
    ScoreInvariants& operator=(const ScoreInvariants&) = delete;

    // Call after every frame.
    void checkFrame();

    const std::vector<InvariantFailure>& failures() const { return failures_; }
    int failureCount() const { return failureCount_; }

  private:
    void onEvent(MgrGame& mgr, const MatchEvent& event);
    void dealEnded(MgrGame& mgr, int winner);
    void fail(const std::string& what);
    // The game and the points match of the scene, looked up again only when objects have
    // been made or destroyed since the last look.
    void lookUp();

    Engine& engine_;
    std::uint64_t seed_;
    Handle<MgrGame> manager_;
    bool lookedUp_ = false;
    std::uint64_t lookedUpRevision_ = 0;
    MgrGame* foundManager_ = nullptr;
    const PointsMatch* foundPoints_ = nullptr;
    int subscription_ = 0;
    int deals_ = 0;
    // What the score must be, worked out here from the hands at each deal's end.
    std::array<int, 4> deal_{};
    std::array<int, 4> total_{};
    int winner_ = -1;
    bool pending_ = false;
    bool newMatch_ = false;
    std::vector<InvariantFailure> failures_;
    int failureCount_ = 0;
};

}  // namespace trevolo
