#include <gtest/gtest.h>

#include "platform/sdl/KeyCommands.h"

namespace trevolo::sdl {
namespace {

TEST(KeyCommands, MapsTheDesktopKeysAndLetsOtherShortcutsPass) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        KeyCommand expected;
    };
    const Case cases[] = {
        {SDLK_q, KMOD_LCTRL, 0, KeyCommand::Quit},
        {SDLK_q, KMOD_RCTRL | KMOD_NUM, 0, KeyCommand::Quit},
        {SDLK_q, KMOD_NONE, 0, KeyCommand::None},
        {SDLK_q, KMOD_LCTRL | KMOD_LALT, 0, KeyCommand::None},
        {SDLK_F11, KMOD_NONE, 0, KeyCommand::Fullscreen},
        {SDLK_F11, KMOD_NONE, 1, KeyCommand::None},  // held down: one toggle
        {SDLK_ESCAPE, KMOD_NONE, 0, KeyCommand::Back},
        {SDLK_s, KMOD_NONE, 0, KeyCommand::Sort},
        {SDLK_s, KMOD_CAPS, 0, KeyCommand::Sort},
        {SDLK_s, KMOD_LSHIFT, 0, KeyCommand::Sort},
        {SDLK_s, KMOD_LCTRL, 0, KeyCommand::None},  // a save shortcut is not a sort
        {SDLK_m, KMOD_NONE, 0, KeyCommand::Mute},
        {SDLK_m, KMOD_LGUI, 0, KeyCommand::None},
        {SDLK_a, KMOD_NONE, 0, KeyCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key) + std::string(" mod ") + std::to_string(c.mod) +
                     " repeat " + std::to_string(c.repeat));
        SDL_KeyboardEvent key{};
        key.type = SDL_KEYDOWN;
        key.state = SDL_PRESSED;
        key.repeat = c.repeat;
        key.keysym.sym = c.key;
        key.keysym.mod = c.mod;
        EXPECT_EQ(keyCommand(key), c.expected);
        key.type = SDL_KEYUP;
        EXPECT_EQ(keyCommand(key), KeyCommand::None) << "a release";
    }
}

}  // namespace
}  // namespace trevolo::sdl
