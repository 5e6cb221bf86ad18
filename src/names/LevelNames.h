#pragma once
// The computer levels in the order the menu offers them. The preference "computerLevel"
// holds the index; any other value reads as the first. Each level but the first counts its
// games in statistics files of its own, named after its key.
#include <array>

namespace trevolo::levels {

inline constexpr int kNormale = 0;
inline constexpr int kEsperto = 1;
inline constexpr int kFacile = 2;
inline constexpr int kCount = 3;

inline constexpr std::array<const char*, kCount> kKey = {"normale", "esperto", "facile"};
inline constexpr std::array<const char*, kCount> kCaption = {"Normale", "Esperto", "Facile"};

inline int fromPreference(int stored) {
    return stored >= 0 && stored < kCount ? stored : kNormale;
}

}  // namespace trevolo::levels
