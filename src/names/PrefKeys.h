#pragma once
// Every key the game keeps in the preference store. The desktop window's own full-screen
// choice is the SDL backend's (platform/sdl/KeyCommands.h), below the game.

namespace trevolo::prefkeys {

inline constexpr const char* kNumPlayer = "numPlayer";        // 2 or 4: players of the next match
inline constexpr const char* kTipoOrder = "tipoOrder";        // 1 by rank, 2 by suit
inline constexpr const char* kSoundOn = "soundOn";            // 1 on, 0 off
inline constexpr const char* kIdxCurrPl = "idxCurrPl";        // seat whose turn it is
inline constexpr const char* kWhCurr = "whCurr";              // screen width at the game's start
inline constexpr const char* kOkShowAD = "okShowAD";          // 0 after a failed advertisement
inline constexpr const char* kTimeLastView = "timeLastView";  // text: last advertisement watched
// Written only when the player changes them; missing, they read as the defaults.
inline constexpr const char* kFastDeal = "fastDeal";            // 1: the fast deal
inline constexpr const char* kRulesLanguage = "rulesLang";      // 1: the whole game in English
inline constexpr const char* kComputerLevel = "computerLevel";  // place in kLevelNames
inline constexpr const char* kSortOnArrival =
    "sortOnArrival";                                        // 1: each card sorted in as it lands
inline constexpr const char* kPointsMatch = "pointsMatch";  // 1: matches played to 101

inline constexpr int kTipoOrderRank = 1;
inline constexpr int kTipoOrderSuit = 2;

}  // namespace trevolo::prefkeys
