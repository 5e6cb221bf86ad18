/*
 * Keeps its own score of the points match and holds it against the one the scene shows. The
 * match's events do the reckoning: a deal's end prices the hands, adds up the totals and sets
 * pending_. checkFrame compares afterwards, once per ended deal, and then takes over the scene's
 * figures as the base for the next one. It also finds the manager and subscribes to it, so it has
 * to run before a deal's events can be heard.
 */
#include "selfplay/ScoreInvariants.h"

#include <algorithm>

#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "platform/Engine.h"
#include "scenes/PointsMatch.h"

namespace trevolo {

namespace {

// Worked out apart from the game's own table, so that a slip in one shows against the other.
int costOf(int code) {
    const int rank = UtilGame::getRealValCard(code);
    // Tested first, since the cap below would make it 10. Of the others, rank 1 costs 11, rank 7
    // costs 7 and rank 12 costs 10.
    if (rank == 14)
        return 25;
    return rank == 1 ? 11 : std::min(rank, 10);
}

bool plays(int players, int seat) {
    return players == 4 || seat % 2 == 0;
}

std::string seats(const std::array<int, 4>& v) {
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : " ") + std::to_string(x);
    return s;
}

}  // namespace

ScoreInvariants::ScoreInvariants(Engine& engine, std::uint64_t seed)
    : engine_(engine), seed_(seed) {}

ScoreInvariants::~ScoreInvariants() {
    // The subscribed handler holds this object's address, so it must not outlive it.
    if (MgrGame* mgr = manager_.get())
        mgr->events().unsubscribe(subscription_);
}

void ScoreInvariants::fail(const std::string& what) {
    ++failureCount_;
    // The list stops at 100 entries while the count goes on.
    if (failures_.size() < 100)
        failures_.push_back({seed_, deals_, engine_.frame(), what});
}

void ScoreInvariants::onEvent(MgrGame& mgr, const MatchEvent& event) {
    switch (event.kind) {
        case MatchEvent::Kind::DealStarted:
            // A winner still standing means the last deal ended the match. Otherwise the totals
            // carry on into this deal.
            if (winner_ != -1) {
                total_ = {};
                winner_ = -1;
                newMatch_ = true;
            }
            break;
        case MatchEvent::Kind::DealWon:
            dealEnded(mgr, event.seat);
            break;
        case MatchEvent::Kind::StockEmpty:
            dealEnded(mgr, -1);
            break;
        default:
            break;
    }
}

void ScoreInvariants::dealEnded(MgrGame& mgr, int winner) {
    ++deals_;
    const MatchState state = mgr.state();
    for (int s = 0; s < 4; ++s) {
        const SeatState& seat = state.seats[std::size_t(s)];
        int cost = 0;
        if (plays(state.players, s) && s != winner) {
            // An unopened seat pays a flat 100 whatever it holds. An opened one left with ranks 1,
            // 7 and 12 pays 11 + 7 + 10 = 28, cards still landing included.
            if (!seat.opened) {
                cost = 100;
            } else {
                for (int code : seat.hand)
                    cost += costOf(code);
                for (int code : seat.arriving)
                    cost += costOf(code);
            }
        }
        deal_[std::size_t(s)] = cost;
        total_[std::size_t(s)] += cost;
    }
    int lowest = -1;
    bool alone = true;
    bool reached = false;
    for (int s = 0; s < 4; ++s) {
        if (!plays(state.players, s))
            continue;
        const int t = total_[std::size_t(s)];
        reached = reached || t >= 101;
        // A strictly lower total clears an earlier tie. Totals 40, 40, 101, 30 give seat 3 the
        // match; with 40 in place of 30 the lowest is shared, so winner_ stays -1 and the match
        // goes on.
        if (lowest == -1 || t < total_[std::size_t(lowest)]) {
            lowest = s;
            alone = true;
        } else if (t == total_[std::size_t(lowest)]) {
            alone = false;
        }
    }
    winner_ = reached && alone ? lowest : -1;
    pending_ = true;
}

void ScoreInvariants::lookUp() {
    // The found pointers are plain ones, good only while no object has been made or destroyed.
    if (lookedUp_ && engine_.objectsRevision() == lookedUpRevision_)
        return;
    lookedUp_ = true;
    lookedUpRevision_ = engine_.objectsRevision();
    Node* object = engine_.find("MgrGame");
    foundManager_ = object ? object->get<MgrGame>() : nullptr;
    foundPoints_ = PointsMatch::find(engine_);
}

void ScoreInvariants::checkFrame() {
    lookUp();
    MgrGame* mgr = foundManager_;
    if (mgr != manager_.get()) {
        // A new game scene plays a new match.
        manager_ = Handle<MgrGame>(mgr);
        total_ = {};
        winner_ = -1;
        // A deal left pending in the old scene must not be compared with the new scene's score.
        pending_ = false;
        newMatch_ = false;
        if (mgr)
            subscription_ = mgr->events().subscribe(
                [this, mgr](const MatchEvent& event) { onEvent(*mgr, event); });
    }
    const PointsMatch* points = foundPoints_;
    if (!points)
        return;
    const MatchScore& score = points->score();
    if (newMatch_) {
        newMatch_ = false;
        if (score.total != std::array<int, 4>{} || score.deals != 0)
            fail("a new match does not start from zero: totals " + seats(score.total));
    }
    if (!pending_)
        return;
    pending_ = false;
    if (score.deal != deal_)
        fail("the deal's points are " + seats(score.deal) + ", the hands left make " +
             seats(deal_));
    if (score.total != total_)
        fail("the totals are " + seats(score.total) + ", the deals add up to " + seats(total_));
    if (score.winner != winner_)
        fail("the match's winner is " + std::to_string(score.winner) + ", the totals make " +
             std::to_string(winner_));
    // One slip is reported once, not again at every later deal of the match.
    total_ = score.total;
    // The next DealStarted decides by this whether to clear the totals, so it has to agree with
    // the scene too.
    winner_ = score.winner;
}

}  // namespace trevolo
