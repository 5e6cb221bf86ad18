#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RunningClock.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {
namespace {

struct Counter : Behaviour {
    explicit Counter(std::vector<std::string>& log, std::string name)
        : log(log), name(std::move(name)) {}
    void start() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

TEST(Engine, LoadingASceneDestroysTheOtherWithItsSequences) {
    HeadlessApp app;
    Engine& e = app.engine();
    std::vector<std::string> started;
    bool resumed = false;
    e.registerScene("A", [&](Engine& engine, Node& root) {
        root.createChild("a1").add<Counter>(started, "a1");
        root.createChild("a2").add<Counter>(started, "a2");
        EXPECT_TRUE(started.empty()) << "behaviours start after the scene is built";
        auto body = [&]() -> Sequence {
            co_await waitSeconds(1);
            resumed = true;
        };
        engine.start(*root.findChild("a1"), body());
    });
    e.registerScene("B", [](Engine&, Node& root) { root.createChild("b"); });
    e.loadScene("A");
    EXPECT_EQ(started, (std::vector<std::string>{"a1", "a2"}));
    auto switcher = [&]() -> Sequence {
        co_await waitSeconds(0.5);
        e.loadScene("B");
        EXPECT_EQ(e.sceneName(), "A") << "the load waits for the end of the frame";
    };
    e.start(*e.find("a2"), switcher());
    app.runSeconds(2);
    EXPECT_EQ(e.sceneName(), "B");
    EXPECT_NE(e.find("b"), nullptr);
    EXPECT_EQ(e.find("a1"), nullptr);
    EXPECT_FALSE(resumed);
}

TEST(Engine, TapReachesTheTopmostTappableSpriteUnderThePoint) {
    HeadlessApp app;
    Engine& e = app.engine();
    e.registerScene("S", [](Engine&, Node&) {});
    e.loadScene("S");
    std::vector<std::string> taps;
    auto card = [&](const char* name, Vec3 at, int order) {
        Node& n = e.createObject(name);
        n.setSprite(Image{"Png/cards", 0, {0, 0, 76, 104}}, order);
        n.setScale({2, 2});
        n.setLocalPosition(at);
        n.setTapHandler([&taps, name] { taps.push_back(name); });
        return &n;
    };
    card("low", {0, 0, -1}, 10);
    card("high", {0.5f, 0, -1}, 11);
    card("apart", {5, 0, -1}, 10);
    // A card is 76 x 104 nominal pixels: 1.52 x 2.08 units at scale 2.
    auto tapWorld = [&](Vec2 w) {
        app.tapAt(e.worldToScreen(w));
        app.runFrames(1);
    };
    tapWorld({0.2f, 0});     // both cover it: the higher draw order wins
    tapWorld({-0.6f, 0});    // only the low one
    tapWorld({5.7f, 1.0f});  // just inside the corner of "apart"
    tapWorld({5.8f, 0});     // just outside
    EXPECT_EQ(taps, (std::vector<std::string>{"high", "low", "apart"}));
}

TEST(Engine, AFramedViewKeepsTheWholeRectangleVisible) {
    struct Case {
        Screen screen;
        float viewSize;
    } cases[] = {{{1920, 1080}, 5.4f},
                 {{1280, 720}, 5.4f},
                 {{1080, 1920}, 9.6f * 1920 / 1080},
                 {{2400, 1080}, 5.4f},
                 {{1024, 768}, 9.6f * 768 / 1024}};
    for (const Case& c : cases) {
        HeadlessOptions o;
        o.screen = c.screen;
        HeadlessApp app(o);
        Camera& camera = app.engine().camera();
        camera.frame({9.6f, 5.4f});
        EXPECT_NEAR(camera.viewSize, c.viewSize, 1e-4) << c.screen.width << "x" << c.screen.height;
        // A later change of shape keeps the same rectangle in view.
        camera.aspect = 1.0f;
        camera.refit();
        EXPECT_NEAR(camera.viewSize, 9.6f, 1e-4);
    }
}

TEST(Engine, WorldPositionFollowsParentRotationAndScale) {
    HeadlessApp app;
    Engine& e = app.engine();
    e.registerScene("S", [](Engine&, Node&) {});
    e.loadScene("S");
    Node& parent = e.createObject("p");
    parent.setLocalPosition({1, 2, -1});
    parent.setRotation(90);
    parent.setScale({2, 2});
    Node& child = parent.createChild("c");
    child.setLocalPosition({1, 0, 0});
    Vec3 w = child.worldPosition();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_NEAR(child.worldRotation(), 90, 1e-5);
}

TEST(Geometry, SlerpAngleTakesTheShortWay) {
    EXPECT_NEAR(slerpAngle(350, 10, 0.5f), 360, 1e-4);
    EXPECT_NEAR(slerpAngle(0, 90, 0.5f), 45, 1e-4);
    EXPECT_NEAR(slerpAngle(90, 0, 1.0f), 0, 1e-4);
}

TEST(RunningClock, StandsStillWhilePausedAndGoesOnFromThere) {
    RunningClock clock;
    EXPECT_DOUBLE_EQ(clock.at(2.0), 2.0);
    clock.pause(2.0);
    clock.pause(3.0);  // a second pause changes nothing
    EXPECT_DOUBLE_EQ(clock.at(50.0), 2.0);
    clock.resume(60.0);
    EXPECT_DOUBLE_EQ(clock.at(60.0), 2.0);
    EXPECT_DOUBLE_EQ(clock.at(61.5), 3.5);
    clock.resume(70.0);  // not paused: nothing
    EXPECT_DOUBLE_EQ(clock.at(71.0), 13.0);
}

}  // namespace
}  // namespace trevolo
