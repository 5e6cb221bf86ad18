// Apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest's names.
#include "GoneWindowMessage.h"

#include <X11/Xlib.h>

namespace trevolo::sdl {

bool sendToAGoneWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = gone;
    message.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &message);
    XSync(display, False);  // the error comes back here
    XCloseDisplay(display);
    return true;
}

}  // namespace trevolo::sdl
