#pragma once
// A points match ("Partita a 101") over the deals of a game scene: after each deal every
// seat but the winner takes the points of the cards left in its hand, the score sheet shows
// them between deals, and the match ends when a total has reached 101 and one seat alone is
// lowest. The deals themselves, their summary and their statistics go on as without it.
#include <array>
#include <functional>
#include <string>

#include "match/MatchEvents.h"
#include "platform/Node.h"
#include "resources/Texts.h"
#include "rules/MatchScore.h"

namespace trevolo {

class MgrAd;
class MgrGame;
class MgrMessage;

class PointsMatch : public Behaviour {
  public:
    static constexpr const char* kName = "PointsMatch";
    static constexpr double kSheetSeconds = 8;
    static constexpr double kLastSheetSeconds = 12;

    static PointsMatch* find(Engine& engine);
    // The line that says who won a match, or that a tie for the lowest plays on.
    static std::string verdict(const MatchScore& score, Language language);

    ~PointsMatch() override;
    // Follows the match from its first deal on; call before the match manager starts.
    void follow(MgrGame& mgr);
    // Asks for an advertisement; held back while the sheet shows.
    std::function<void()> requestAd;
    // Told when a match ends, with the winner's seat.
    std::function<void(int winner)> onMatchEnd;

    const MatchScore& score() const { return score_; }
    // A match saved with its deal goes on from this score.
    void resume(const MatchScore& score);

    // What the deal's summary does last: the score sheet, then the next deal (and, after a
    // match, a new match).
    void afterSummary();
    // The summary's advertisement, asked for once the sheet has closed.
    void adAfterSheet();

  private:
    void onEvent(const MatchEvent& event);
    void scoreDeal(int winner);
    void sheetClosed();

    Handle<MgrGame> mgr_;
    int subscription_ = 0;
    MatchScore score_;
    // This match has been counted as started in its statistics file.
    bool counted_ = false;
    bool adHeld_ = false;
};

// With the mode chosen in the menu, the game scene plays points matches: the keeper follows
// the match manager and takes over the end of each summary.
void addPointsMatchIfChosen(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, MgrAd& mgrAd);
// The same whatever the menu's choice (a resumed points match).
PointsMatch& addPointsMatch(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, MgrAd& mgrAd);

}  // namespace trevolo
