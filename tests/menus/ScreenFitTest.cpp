#include <gtest/gtest.h>

#include "menus/InitScenaGame.h"
#include "menus/SceneDriver.h"

namespace trevolo {
namespace {

TEST(InitScenaGame, FitsTheCameraToTheScreen) {
    struct Case {
        Screen screen;
        float aspect;
        float size;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.5625f, 5.4f, 5.4f},                    // view covers the screen: unchanged
        {{1080, 1920}, 0.5f, 5.4f, 5.4f * 0.5f * 1920 / 1080},  // about 0.889 x s
        {{1920, 1080}, 16.0f / 9.0f, 5.4f, 5.4f},
        {{1280, 800}, 1.6f, 6.0f, 6.0f},
        {{1920, 1080}, 1.0f, 5.4f, 5.4f * 1.0f * 1080 / 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        HeadlessApp app(HeadlessOptions{1, c.screen, "", nullptr});
        Engine& e = app.engine();
        e.registerScene("Fit", [&c](Engine& engine, Node& root) {
            engine.camera() = Camera{c.size, c.aspect};
            root.createChild("InitScenaGame").add<InitScenaGame>();
        });
        e.loadScene("Fit");
        const auto& fit = *e.find("InitScenaGame")->get<InitScenaGame>();
        EXPECT_FLOAT_EQ(fit.cameraSize, c.size);
        EXPECT_EQ(fit.mainCamera, &e.camera());
        EXPECT_NEAR(e.camera().viewSize, c.expected, 1e-5f);
    }
}

TEST(InitScenaGame, EveryGameSceneFitsFromTheScenesOwnCamera) {
    // A camera narrower than the screen shrinks once per scene, not once per visit.
    SceneDriver d({1080, 1920});
    d.engine().camera().aspect = 0.5f;
    d.engine().loadScene(kGameScene);
    const float first = d.engine().camera().viewSize;
    EXPECT_NEAR(first, initialViewSize(0.5f) * 0.5f * 1920 / 1080, 1e-4f);
    d.tap("BtnHome");
    d.engine().loadScene(kGameScene);
    EXPECT_FLOAT_EQ(d.engine().camera().viewSize, first);
}

}  // namespace
}  // namespace trevolo
