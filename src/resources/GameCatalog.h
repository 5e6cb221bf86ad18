#pragma once
// Every image sheet and sound clip this game loads, with its count and nominal size. The
// asset generator renders exactly these; the headless backend needs nothing more.
#include <string>

#include "platform/ResourceCatalog.h"

namespace trevolo {

const ResourceCatalog& gameCatalog();

// Sound clips by name, stored as "Sounds/<name>.wav".
namespace clips {
inline constexpr const char* kCard = "card";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kWarning = "warning";
inline constexpr const char* kWin = "win";
inline constexpr const char* kLost = "lost";
inline constexpr const char* kApplause = "applause";
}  // namespace clips

// The app's icon, square, at the sizes desktops ask for; the window shows kWindowIconSize.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int kWindowIconSize = 128;
std::string iconFile(int size);  // "Icons/trevolo-<size>.png"

}  // namespace trevolo
