#pragma once
// The names the two scenes are registered and loaded under; the dumps show them too.

namespace trevolo {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kGameScene = "Game";

}  // namespace trevolo
