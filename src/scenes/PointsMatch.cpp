/*
 * Keeps the running score of a points match beside the match manager, driven by its events. A
 * deal's start sets the number of players and counts a new match, and a deal's end adds the points
 * of the cards left in the hands. When the deal's summary calls back, the score sheet opens with
 * those totals, and its closing starts the next deal. The deal's end event therefore has to arrive
 * before that callback.
 */
#include "scenes/PointsMatch.h"

#include "ads/MgrAd.h"
#include "match/MgrGame.h"
#include "menus/ScoreSheet.h"
#include "messages/MatchStatsFile.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "rules/DealScore.h"

namespace trevolo {

PointsMatch* PointsMatch::find(Engine& engine) {
    Node* n = engine.find(kName);
    return n ? n->get<PointsMatch>() : nullptr;
}

std::string PointsMatch::verdict(const MatchScore& score, Language language) {
    if (score.winner == 0)
        return texts::kMatchYouWon.in(language);
    // With two players as with four: the match's winner is named by its seat.
    if (score.over())
        return std::string(texts::kComputerWins.in(language)) + " (" +
               ScoreSheet::seatName(score.winner, language) + ")";
    // Reached while no winner stands, so a total at the target means that the lowest place is
    // shared and play goes on.
    for (int seat = 0; seat < 4; ++seat) {
        if (score.total[std::size_t(seat)] >= MatchScore::kTarget)
            return texts::kMatchTie.in(language);
    }
    return "";
}

PointsMatch::~PointsMatch() {
    // The subscribed lambda holds a bare this, so it must not outlive this object. The handle
    // gives null if the manager went first.
    if (MgrGame* mgr = mgr_.get())
        mgr->events().unsubscribe(subscription_);
}

void PointsMatch::follow(MgrGame& mgr) {
    mgr_ = Handle<MgrGame>(&mgr);
    mgr.pointsMatch = true;
    score_.players = mgr.numeroPl();
    subscription_ = mgr.events().subscribe([this](const MatchEvent& e) { onEvent(e); });
}

void PointsMatch::resume(const MatchScore& score) {
    score_ = score;
    // The match was counted when it first began, so its next DealStarted must not count it again.
    counted_ = true;
}

void PointsMatch::onEvent(const MatchEvent& event) {
    MgrGame* mgr = mgr_.get();
    if (!mgr)
        return;
    switch (event.kind) {
        case MatchEvent::Kind::DealStarted:
            // The table size is read when the scene starts, after the wiring.
            score_.players = mgr->numeroPl();
            // Stays set from deal to deal, so the statistics count matches here, not deals;
            // sheetClosed clears it after the last sheet.
            if (!counted_) {
                counted_ = true;
                MatchStatsFile::increment(engine().files(), engine().log(), mgr->statsType(), 1);
            }
            break;
        case MatchEvent::Kind::DealWon:
            scoreDeal(event.seat);
            break;
        case MatchEvent::Kind::StockEmpty:
            scoreDeal(-1);
            break;
        default:
            break;
    }
}

void PointsMatch::scoreDeal(int winner) {
    MgrGame& mgr = *mgr_.get();
    const MatchState state = mgr.state();
    std::array<points::SeatAtEnd, 4> seats;
    for (int s = 0; s < 4; ++s) {
        const SeatState& seat = state.seats[std::size_t(s)];
        points::SeatAtEnd& out = seats[std::size_t(s)];
        // Two players sit at seats 0 and 2, so seats 1 and 3 are marked as not playing.
        out.playing = state.players == 4 || s == 0 || s == 2;
        out.opened = seat.opened;
        out.hand = seat.hand;
        // A card still flying in is the seat's as much as those already in its hand.
        out.hand.insert(out.hand.end(), seat.arriving.begin(), seat.arriving.end());
    }
    score_.addDeal(points::dealPoints(seats, winner));
    if (!score_.over())
        return;
    MatchStatsFile::increment(engine().files(), engine().log(), mgr.statsType(),
                              score_.winner == 0 ? 2 : 3);
    if (onMatchEnd)
        onMatchEnd(score_.winner);
}

void PointsMatch::afterSummary() {
    ScoreSheetRows rows;
    rows.players = score_.players;
    rows.deal = score_.deal;
    rows.total = score_.total;
    rows.verdict = verdict(score_, gameLanguage(engine().prefs()));
    rows.humanWon = score_.winner == 0;
    // The sheet may close after this object is gone, so its callback goes through a handle and
    // then does nothing.
    ScoreSheet::open(engine(), rows, score_.over() ? kLastSheetSeconds : kSheetSeconds,
                     [handle = Handle<PointsMatch>(this)] {
                         if (PointsMatch* self = handle.get())
                             self->sheetClosed();
                     });
}

void PointsMatch::adAfterSheet() {
    if (ScoreSheet::find(engine()))
        adHeld_ = true;
    else if (requestAd)
        requestAd();
}

void PointsMatch::sheetClosed() {
    if (score_.over()) {
        // The reset comes before newMano, so that the next deal scores from the start and its
        // DealStarted counts a new match.
        score_.restart();
        counted_ = false;
    }
    if (MgrGame* mgr = mgr_.get())
        mgr->newMano();
    if (adHeld_) {
        // Cleared before asking, so one held request leads to one advertisement.
        adHeld_ = false;
        if (requestAd)
            requestAd();
    }
}

void addPointsMatchIfChosen(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, MgrAd& mgrAd) {
    if (root.engine().prefs().getInt(prefkeys::kPointsMatch) == 1)
        addPointsMatch(root, mgrGame, mgrMessage, mgrAd);
}

PointsMatch& addPointsMatch(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, MgrAd& mgrAd) {
    PointsMatch& points = root.createChild(PointsMatch::kName).add<PointsMatch>();
    points.follow(mgrGame);
    // The callbacks hold references, so the advertisement manager and the keeper must live as long
    // as they can be called.
    points.requestAd = [&mgrAd] { mgrAd.ShowRewardedAd(); };
    mgrMessage.onNewMano = [&points] { points.afterSummary(); };
    mgrMessage.onRewardedAd = [&points] { points.adAfterSheet(); };
    return points;
}

}  // namespace trevolo
