#include "platform/sdl/KeyCommands.h"

namespace trevolo::sdl {

KeyCommand keyCommand(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat)
        return KeyCommand::None;
    const Uint16 mod = key.keysym.mod;
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool other = (mod & (KMOD_ALT | KMOD_GUI)) != 0;
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_q && ctrl && !other)
        return KeyCommand::Quit;
    if (sym == SDLK_F11)
        return KeyCommand::Fullscreen;
    if (ctrl || other)
        return KeyCommand::None;
    switch (sym) {
        case SDLK_ESCAPE:
            return KeyCommand::Back;
        case SDLK_s:
            return KeyCommand::Sort;
        case SDLK_m:
            return KeyCommand::Mute;
        default:
            return KeyCommand::None;
    }
}

}  // namespace trevolo::sdl
