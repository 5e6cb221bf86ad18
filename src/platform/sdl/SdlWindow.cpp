#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/sdl/LeakCheck.h"

namespace trevolo::sdl {

namespace {
// 1600 x 900 when it fits, else 16:9 within most of the display.
void defaultSize(int& width, int& height) {
    width = 1600;
    height = 900;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
        width = int(width * fit);
        height = int(height * fit);
    }
}
// An X display without direct rendering (a virtual or driverless one) would have GL drawn by
// the processor; SDL's own software renderer draws the same picture in a third of the memory
// and faster. Elsewhere the graphics card draws.
bool glWouldBeSoftware(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    return !XQueryExtension(display, "DRI3", &opcode, &event, &error) &&
           !XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

// SDL ends a wait for events by sending its window a message over a second connection to
// the X server. The server may read that message only after the window is gone (a key that
// quits, on a busy machine), and Xlib's own handler would then turn a clean quit into exit
// status 1. That error, and only that one, is harmless.
XErrorHandler xlibHandler = nullptr;
int ignoreMessagesToGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return xlibHandler ? xlibHandler(display, error) : 0;
}

// Wayland's client library, which SDL tries when X is not there, prints an error of its
// own when it has no folder to find a compositor in. Without one it cannot connect anyway,
// so SDL is left to try the other drivers, in its own order.
void skipWaylandWithoutCompositor() {
    const auto absolute = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && value[0] == '/';
    };
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || absolute("XDG_RUNTIME_DIR") ||
        absolute("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET"))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name != "wayland")
            drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

// Set before SDL starts: SDL's own handler passes errors on to the one it found, and puts
// that one back before it closes its connections, where the late error is read.
SdlWindow::XErrorGuard::XErrorGuard() {
    xlibHandler = XSetErrorHandler(ignoreMessagesToGoneWindows);
}

SdlWindow::XErrorGuard::~XErrorGuard() {
    XSetErrorHandler(xlibHandler);
}

SdlWindow::SdlWindow(const WindowOptions& options) {
    skipWaylandWithoutCompositor();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events; the mouse events SDL makes from them are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0)
        defaultSize(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowedWidth_ = width;
    windowedHeight_ = height;
    window_ = SDL_CreateWindow("Trevolo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + error);
    }
    if (!SDL_getenv("SDL_RENDER_DRIVER") && glWouldBeSoftware(window_)) {
        // Drawn straight into the window, with no GL surface behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(
            window_, -1,
            SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("cannot create a renderer: " + error);
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    if (!options.iconFile.empty())
        setIcon(options.iconFile);
}

void SdlWindow::setIcon(const std::string& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        std::fprintf(stderr, "trevolo: cannot load %s: %s\n", file.c_str(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::setFullscreen(bool on) {
    if (on == isFullscreen())
        return true;
    if (on)
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    // A window manager restores the old size itself; without one the window would keep
    // the display's.
    if (!on)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    return true;
}

SdlWindow::~SdlWindow() {
    keepLibrariesForLeakCheck();
    TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Screen SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Screen{std::max(w, 1), std::max(h, 1)};
}

bool SdlWindow::offscreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

Vec2 SdlWindow::toDrawable(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Screen d = drawableSize();
    const float sx = ww > 0 ? float(d.width) / float(ww) : 1.0f;
    const float sy = wh > 0 ? float(d.height) / float(wh) : 1.0f;
    return {float(x) * sx, float(y) * sy};
}

}  // namespace trevolo::sdl
