#pragma once
#include <SDL.h>

namespace trevolo::sdl {

// What a key press asks of the desktop app.
enum class KeyCommand {
    None,
    Quit,        // Ctrl+Q
    Fullscreen,  // F11: toggles, and the choice is remembered
    Back,        // Esc: the scene's "back" action
    Sort,        // S: as the sort button
    Mute,        // M: as the sound button
};

// A repeat of a held key is no new command; the letters count only without Ctrl, Alt or
// the system key, so shortcuts of the desktop pass by.
KeyCommand keyCommand(const SDL_KeyboardEvent& key);

// The preference that remembers F11: 1 full screen, 0 windowed; absent until toggled.
inline constexpr const char* kFullscreenKey = "fullscreen";

}  // namespace trevolo::sdl
