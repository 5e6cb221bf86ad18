// The page's running time: it stands still while paused and picks up where it stopped.
#include <gtest/gtest.h>

#include "platform/web/PausableClock.h"

namespace trevolo {
namespace {

TEST(PausableClock, StandsStillWhilePausedAndResumesWhereItStopped) {
    PausableClock clock;
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.secondsAt(5000), 0.0);  // not started yet
    clock.resume(1000);
    EXPECT_DOUBLE_EQ(clock.secondsAt(3500), 2.5);
    clock.pause(4000);
    // Hidden for a minute: not a moment of it counts.
    EXPECT_DOUBLE_EQ(clock.secondsAt(64000), 3.0);
    clock.resume(64000);
    EXPECT_DOUBLE_EQ(clock.secondsAt(64500), 3.5);
    // Repeated calls change nothing; an instant before the resume never goes back.
    clock.resume(70000);
    EXPECT_DOUBLE_EQ(clock.secondsAt(64500), 3.5);
    EXPECT_DOUBLE_EQ(clock.secondsAt(63000), 3.0);
    clock.pause(65000);
    clock.pause(90000);
    EXPECT_DOUBLE_EQ(clock.secondsAt(99000), 4.0);
}

TEST(PausableClock, LeavesAStallOutOfTheRunningTime) {
    PausableClock clock;
    clock.resume(0);
    clock.skip(1000, 9000);  // frozen for eight seconds
    EXPECT_DOUBLE_EQ(clock.secondsAt(9500), 1.5);
    clock.pause(10000);
    clock.skip(10000, 20000);  // paused anyway: nothing more to leave out
    clock.resume(20000);
    EXPECT_DOUBLE_EQ(clock.secondsAt(21000), 3.0);
}

}  // namespace
}  // namespace trevolo
