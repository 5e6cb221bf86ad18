#pragma once
#include <SDL.h>

#include <string>

#include "platform/Geometry.h"
#include "platform/Screen.h"

namespace trevolo::sdl {

struct WindowOptions {
    int width = 0;  // 0: a size that suits the display
    int height = 0;
    bool hidden = false;
    bool vsync = true;          // off: presents at once, for runs faster than the display
    bool fullscreen = false;    // the whole display, at its own resolution
    std::string iconFile = {};  // a PNG for the title bar and task switcher; empty: none
};

// The SDL video subsystem, one resizable high-DPI window titled "Trevolo" and its
// renderer (vsync, linear filtering). Throws std::runtime_error when no window can open.
class SdlWindow {
  public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawable size in pixels, which may exceed the window size on high-DPI screens.
    Screen drawableSize() const;
    // SDL found no real display and draws into memory only.
    bool offscreen() const;
    // A point in window coordinates (mouse events) in drawable pixels.
    Vec2 toDrawable(int x, int y) const;
    bool isFullscreen() const;
    // Full screen at the display's resolution, or back to the window's last size; false
    // when the display refuses.
    bool setFullscreen(bool on);

  private:
    void setIcon(const std::string& file);

    // Holds Xlib's error handler from before SDL starts until after it stops (see the .cpp).
    struct XErrorGuard {
        XErrorGuard();
        ~XErrorGuard();
        XErrorGuard(const XErrorGuard&) = delete;
        XErrorGuard& operator=(const XErrorGuard&) = delete;
    };

    XErrorGuard xErrors_;  // first: made before SDL starts, undone after it stops
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int windowedWidth_ = 0;  // the size to return to from full screen
    int windowedHeight_ = 0;
};

}  // namespace trevolo::sdl
