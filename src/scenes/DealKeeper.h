#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "match/SavedDeal.h"
#include "platform/Engine.h"
#include "platform/Node.h"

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

std::string path(const FileStore& files);
// What the store holds. `damaged` says a save was there that cannot be read back (cut short,
// not ours, another version); it is dropped at once, so it is reported only once.
std::optional<SavedDeal> read(Engine& engine, bool* damaged = nullptr);
void drop(Engine& engine);

// The game scene about to be built goes on with this deal instead of dealing a new one.
void requestResume(SavedDeal deal);
std::optional<SavedDeal> takeResumeRequest();

}  // namespace savedgame

// Writes the deal at every turn start and after each of the human's moves; drops it when a
// new deal starts and when the deal ends, as nothing is left to go on with.
class DealKeeper : public Behaviour {
  public:
    MgrGame* mgrGame = nullptr;     // set in the scene
    std::string level = "normale";  // the computer level playing the deal, by name
    // A mode that keeps more with the deal (a points match): its object, or null.
    std::function<nlohmann::json()> extra;

    // Listens to the match from its start, before its first deal begins.
    void watch(MgrGame& mgr);
    void save();
};

}  // namespace trevolo
