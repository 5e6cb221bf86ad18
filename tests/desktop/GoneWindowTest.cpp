// SDL ends its wait for events by sending the window a message on a second connection,
// which the X server may read only once a quitting window is gone. The error that comes
// back on that connection, made here on purpose, must leave the program running.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "GoneWindowMessage.h"
#include "platform/sdl/SdlWindow.h"

namespace trevolo::sdl {
namespace {

TEST(GoneWindow, AMessageToAWindowAlreadyGoneEndsNothing) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X display";
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>(WindowOptions{320, 180, true});
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window: " << e.what();
    }
    ASSERT_TRUE(sendToAGoneWindow());
    SUCCEED() << "still running after the error";
}

}  // namespace
}  // namespace trevolo::sdl
