#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {
namespace {

struct ActionsFixture : ::testing::Test {
    ActionsFixture() {
        e.registerScene("S", [](Engine&, Node&) {});
        e.loadScene("S");
    }
    // Binds `action` on a new object; its handler logs `name`.
    Node& answer(SceneAction action, const std::string& name) {
        Node& owner = e.createObject(name);
        e.actions().bind(action, owner, [this, name] { heard.push_back(name); });
        return owner;
    }
    void press(SceneAction action) {
        e.queueAction(action);
        app.runFrames(1);
    }

    HeadlessApp app;
    Engine& e = app.engine();
    std::vector<std::string> heard;
};

TEST_F(ActionsFixture, TheNewestLiveBindingAnswersAndHandsBackWhenItsOwnerGoes) {
    answer(SceneAction::Back, "scene");
    answer(SceneAction::Sort, "sorter");
    Node& screen = answer(SceneAction::Back, "screen over it");
    press(SceneAction::Back);
    press(SceneAction::Sort);
    screen.destroy();
    press(SceneAction::Back);
    press(SceneAction::Mute);  // nobody answers it
    EXPECT_EQ(heard, (std::vector<std::string>{"screen over it", "sorter", "scene"}));
    EXPECT_FALSE(e.actions().run(SceneAction::Mute));
}

TEST_F(ActionsFixture, AKeyArrivesWithTheNextFrameAfterItsTapsAndASceneLoadDropsBindings) {
    answer(SceneAction::Back, "back");
    Node& button = e.createObject("button");
    button.setSprite(Image{"Png/home", 0, {0, 0, 100, 100}}, 200);
    button.setTapHandler([this] { heard.push_back("tap"); });
    e.queueAction(SceneAction::Back);
    app.tapAt(e.worldToScreen({0, 0}));
    EXPECT_TRUE(e.hasPendingTaps());
    EXPECT_TRUE(e.nextFrameBusy()) << "idle frames must not skip past a key";
    EXPECT_TRUE(heard.empty());
    app.runFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "back"}));
    EXPECT_FALSE(e.hasPendingTaps());

    // Alone, with nothing else due: the next frame is still needed.
    e.queueAction(SceneAction::Back);
    EXPECT_TRUE(e.nextFrameBusy());
    EXPECT_EQ(e.nextNeededFrame(60), e.frame() + 1);
    app.runFrames(1);

    EXPECT_EQ(heard.size(), 3u);
    e.loadScene("S");
    press(SceneAction::Back);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace trevolo
