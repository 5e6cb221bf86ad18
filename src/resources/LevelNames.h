#pragma once
#include <array>
#include <string_view>

#include "resources/Texts.h"

namespace trevolo {

// The computer levels in the order the menu steps through them: each one's name (on the
// command line, in a stored match) and the word the menu shows. Its place in the list is
// its statistics' own files: the first level's are "stati2" and "stati4", any other's add
// its name ("stati2esperto"). Each level's choices are in computer/Levels.cpp, in this order.
struct LevelName {
    std::string_view name;
    Words caption;
};

inline constexpr std::array kLevelNames = {
    LevelName{"normale", texts::kLevelNormal},
    LevelName{"esperto", texts::kLevelExpert},
    LevelName{"facile", texts::kLevelEasy},
};

inline constexpr int kLevelCount = int(kLevelNames.size());

// A stored level choice, the first level for any value outside the list.
constexpr int levelOrFirst(int index) {
    return index >= 0 && index < kLevelCount ? index : 0;
}

// The place of a level's name in the list, -1 for none.
constexpr int levelIndex(std::string_view name) {
    for (int i = 0; i < kLevelCount; ++i) {
        if (kLevelNames[std::size_t(i)].name == name)
            return i;
    }
    return -1;
}

}  // namespace trevolo
