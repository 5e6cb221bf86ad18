#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/FrameLoop.h"
#include "resources/TableView.h"

namespace trevolo::sdl {
namespace {

class FitCameraTest : public ::testing::TestWithParam<Screen> {};

// Whatever shape the window takes, the whole table stays in view and fills one direction.
TEST_P(FitCameraTest, KeepsTheWholeTableInView) {
    HeadlessApp app;
    Engine& engine = app.engine();

    engine.camera().frame(kTableHalfExtents);
    const Screen window = GetParam();
    fitCamera(engine, window);
    EXPECT_EQ(engine.screen().width, window.width);
    EXPECT_EQ(engine.screen().height, window.height);
    const Vec2 topLeft = engine.worldToScreen({-kTableHalfWidth, kTableHalfHeight});
    const Vec2 bottomRight = engine.worldToScreen({kTableHalfWidth, -kTableHalfHeight});
    constexpr float slack = 0.5f;
    EXPECT_GE(topLeft.x, -slack);
    EXPECT_GE(topLeft.y, -slack);
    EXPECT_LE(bottomRight.x, window.width + slack);
    EXPECT_LE(bottomRight.y, window.height + slack);
    const bool fillsWidth = topLeft.x < slack && bottomRight.x > window.width - slack;
    const bool fillsHeight = topLeft.y < slack && bottomRight.y > window.height - slack;
    EXPECT_TRUE(fillsWidth || fillsHeight);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FitCameraTest,
                         ::testing::Values(Screen{1920, 1080}, Screen{1280, 720},
                                           Screen{1440, 1080}, Screen{2400, 1080},
                                           Screen{1080, 1920}, Screen{801, 600}));

}  // namespace
}  // namespace trevolo::sdl
