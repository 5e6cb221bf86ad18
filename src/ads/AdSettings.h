#pragma once
// The advertising service's settings for this game.

namespace trevolo::adsettings {

// The game identifier issued by the advertising service.
inline constexpr const char* kGameId = "4718263";
// The advertisement slot the game shows.
inline constexpr const char* kPlacement = "trevolo";

}  // namespace trevolo::adsettings
