#pragma once
// Checks the rules that hold throughout a deal of a headless game scene: every card in one
// place, the table melds valid and in order, only the current seat's cards changing hands,
// a deal that ends and is reported once, statistics that add up. It follows the match's
// events and judges the match state at the end of every frame in which the match changed,
// and at least every kFramesBetweenChecks frames, when it also makes sure the scene's card
// objects are sound (no list holding a destroyed card, one object per card).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "platform/Node.h"
#include "selfplay/MoveReplay.h"

namespace trevolo {

class Card;
class Engine;
class MgrGame;

struct InvariantFailure {
    std::uint64_t seed = 0;
    int deal = 0;  // 1 for the first deal of the run
    std::uint64_t frame = 0;
    std::string what;
};

class DealInvariants {
  public:
    static constexpr int kMaxTurns = 2000;
    // A card off every list for this long is lost, not flying.
    static constexpr double kMaxLooseSeconds = 10;
    // With no turn passing for this long the deal is stuck.
    static constexpr double kMaxSecondsPerTurn = 1800;
    // A fault made without any event of the match is found by the first frame run this many
    // frames later.
    static constexpr int kFramesBetweenChecks = 30;

    // A deal past maxTurns turns is reported; kMaxTurns unless a test wants to see it soon.
    DealInvariants(Engine& engine, std::uint64_t seed, int maxTurns = kMaxTurns);
    ~DealInvariants();
    DealInvariants(const DealInvariants&) = delete;
    DealInvariants& operator=(const DealInvariants&) = delete;

    // Call after every frame; finds the match manager of the current scene by itself.
    void checkFrame();
    // Only follows the deals and turns as they start and end, checking nothing.
    void countDeals();

    const std::vector<InvariantFailure>& failures() const { return failures_; }
    // Each kind of failure counts once per deal.
    int failureCount() const { return failureCount_; }
    int dealsStarted() const { return dealsStarted_; }
    int dealsEnded() const { return dealsEnded_; }
    const std::array<int, 4>& wins() const { return wins_; }
    int emptyStockDeals() const { return emptyStock_; }
    long turns() const { return totalTurns_; }
    // The deal can no longer end: a run should stop.
    bool stuck() const { return stuck_; }
    // The scene's moves played again on plain states, the human's among them.
    const MoveReplay& replay() const { return replay_; }
    // The deal has passed the turn limit: it may never end, and a run should cut it.
    bool overTurnLimit() const { return phase_ == Phase::Playing && dealTurns_ > maxTurns_; }
    // Reports the deal past the turn limit, checked or not, counts it as ended and lets go
    // of its scene, which the run then replaces with a fresh one.
    void cutDeal();

    // Place codes: where a card code is at the end of a frame.
    enum : int {
        kNowhere = -1,
        kStock = 0,
        kHand = 1,  // 1..4: seats 0..3
        kDiscard = 5,
        kLoose = 6,   // a live card on no list: flying, or between lists for a moment
        kColumn = 10  // 10 + column index
    };

  private:
    enum class Phase { Idle, Dealing, Playing, Ended };
    static constexpr int kAnySeat = -2;
    static constexpr int kNoSeat = -1;

    void fail(const std::string& what);
    // The game scene's match manager, found once per scene; null outside it.
    MgrGame* manager();
    void onEvent(const MatchEvent& event);
    void followMoves(bool first);
    void dealStarted();
    void dealReported(int winner);
    void checkStatistics(bool atReport);
    std::array<int, 5> readStatistics(int players) const;
    void check(MgrGame& mgr);
    bool sceneIsSound(MgrGame& mgr);
    void locateCards(const MatchState& state);
    // A card code out of range, or a card in two places: told as a fault.
    void misplaced(int code, int where);
    void checkPlaces();
    void checkMoves(const MatchState& state, bool afterEnd);
    void checkColumns(const MatchState& state);
    // The scene shows the match manager's record: the same cards in the same places.
    void checkShowsRecord(const MgrGame& mgr, const MatchState& shown);
    void startPlayOnceDealt(MgrGame& mgr);
    void countTurn();
    std::string turnLimitText() const;
    void watchTurns();
    bool isLive(const Card* c) const;

    Engine& engine_;
    Handle<MgrGame> manager_;
    int subscription_ = 0;
    // The match changed since the last check.
    bool changed_ = false;
    std::uint64_t lastCheckFrame_ = 0;
    std::uint64_t objectsRevision_ = 0;
    bool objectsSound_ = false;
    Phase checkedPhase_ = Phase::Idle;
    std::uint64_t seed_;
    int maxTurns_;
    int players_ = 0;
    Phase phase_ = Phase::Idle;
    std::vector<InvariantFailure> failures_;
    int failureCount_ = 0;
    std::vector<std::string> reportedThisDeal_;

    int dealsStarted_ = 0;
    int dealsEnded_ = 0;
    std::array<int, 4> wins_{};
    int emptyStock_ = 0;
    long totalTurns_ = 0;
    int dealTurns_ = 0;
    bool stuck_ = false;
    bool checking_ = true;
    double lastTurnTime_ = 0;
    std::array<int, 5> statsBase_{};
    std::array<std::array<int, 5>, 2> statsBefore_{};

    MoveReplay replay_;
    std::array<int, 109> place_{};
    std::array<int, 109> prevPlace_{};
    std::array<int, 109> count_{};
    std::array<double, 109> looseSince_{};
    std::array<int, 109> taker_{};
    std::array<int, 109> lastHolder_{};
    std::array<int, 109> objects_{};
    std::vector<const Card*> live_;
    // Read again at every check; kept to reuse its lists.
    MatchState state_;
    std::vector<std::vector<int>> columnCodes_;
    std::vector<std::vector<int>> prevColumnCodes_;
    std::vector<std::vector<int>> judgedCodes_;
    int current_ = -1;
    int prevCurrent_ = -1;
    bool prevValid_ = false;
};

}  // namespace trevolo
