#pragma once

namespace trevolo {

inline constexpr const char* kMenuSceneName = "MainMenu";
inline constexpr const char* kGameSceneName = "Game";

}  // namespace trevolo
