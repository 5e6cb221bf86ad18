#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "match/SavedDeal.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "rules/MatchScore.h"

namespace trevolo {

class MgrGame;

// The deal in progress, kept in the data folder (the page's storage on the web) so that a
// game closed mid-deal can go on where it was.
namespace savedgame {

inline constexpr const char* kFileName = "partita";
// The menu's objects: the button that goes on with the kept deal, and the notice that a kept
// deal could not be read.
inline constexpr const char* kResumeButtonName = "BtnRiprendi";
inline constexpr const char* kDamagedSaveNoticeName = "SaveNotice";
// Where a points match keeps its score in the kept deal's own object.
inline constexpr const char* kPointsKey = "points";

std::string path(const FileStore& files);
// The points match's score kept with the deal, if it holds a sound one.
std::optional<MatchScore> keptScore(const SavedDeal& deal);
// What the store holds. `damaged` says a save was there that cannot be read back (cut short,
// not ours, another version, a match between deals without a score that goes on); it is
// dropped at once, so it is reported only once.
std::optional<SavedDeal> read(Engine& engine, bool* damaged = nullptr);
void drop(Engine& engine);

// The game scene about to be built goes on with this deal instead of dealing a new one.
void requestResume(SavedDeal deal);
std::optional<SavedDeal> takeResumeRequest();

}  // namespace savedgame

// Writes the deal at every turn start and after each of the human's moves; drops it when a
// new deal starts and when the deal ends, as nothing is left to go on with, unless a match
// over several deals goes on: then the match is kept between its deals.
class DealKeeper : public Behaviour {
  public:
    MgrGame* mgrGame = nullptr;     // set in the scene
    std::string level = "normale";  // the computer level playing the deal, by name
    // A mode that keeps more with the deal (a points match): its object, or null.
    std::function<nlohmann::json()> extra;
    // Whether a match over several deals has begun and is not over: its next deal is kept
    // for when no deal is in play.
    std::function<bool()> matchGoesOn;

    // Listens to the match from its start, before its first deal begins.
    void watch(MgrGame& mgr);
    void save();

  private:
    void keepBetweenDeals();
};

}  // namespace trevolo
