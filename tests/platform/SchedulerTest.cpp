#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {
namespace {

struct Fixture : ::testing::Test {
    HeadlessApp app;
    Engine& engine = app.engine();
    std::vector<std::string> events;

    void SetUp() override {
        engine.registerScene("S", [](Engine&, Node&) {});
        engine.loadScene("S");
    }
    void note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(engine.frame()));
    }
};

TEST_F(Fixture, SequenceRunsAtOnceToFirstWaitThenOnDueFrames) {
    Node& owner = engine.createObject("owner");
    auto body = [this]() -> Sequence {
        note("a");
        co_await waitSeconds(0.5);
        note("b");
        co_await nextFrame();
        note("c");
        co_await waitSeconds(18.1);
        note("d");
    };
    engine.start(owner, body());
    EXPECT_EQ(events, std::vector<std::string>{"a@0"});
    app.runSeconds(20);
    EXPECT_EQ(events, (std::vector<std::string>{"a@0", "b@30", "c@31", "d@1117"}));
}

TEST_F(Fixture, SkippingIdleFramesSeesTheSameFramesAsRunningEveryOne) {
    auto run = [](bool withFrameWaiter) {
        HeadlessApp app;
        Engine& e = app.engine();
        e.registerScene("S", [](Engine&, Node&) {});
        e.loadScene("S");
        std::vector<std::uint64_t> seen;
        Node& owner = e.createObject("o");
        auto waits = [&]() -> Sequence {
            for (double w : {0.6, 0.1, 2.0, 0.0166, 4.0, 0.5}) {
                co_await waitSeconds(w);
                seen.push_back(e.frame());
            }
        };
        auto spinner = [&]() -> Sequence {
            for (;;)
                co_await nextFrame();
        };
        e.start(owner, waits());
        if (withFrameWaiter)
            e.start(e.createObject("spin"), spinner());
        app.runSeconds(10);
        return seen;
    };
    EXPECT_EQ(run(false), run(true));
}

TEST_F(Fixture, DestroyingTheOwnerEndsItsSequences) {
    Node& owner = engine.createObject("owner");
    Node& child = owner.createChild("child");
    int resumed = 0;
    auto body = [&]() -> Sequence {
        co_await waitSeconds(1);
        ++resumed;
    };
    engine.start(owner, body());
    engine.start(child, body());
    app.runSeconds(0.5);
    owner.destroy();
    app.runSeconds(2);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engine.sceneRoot()->findChild("owner"), nullptr);
}

TEST_F(Fixture, SequencesResumeInStartOrder) {
    Node& owner = engine.createObject("owner");
    auto body = [this](std::string name) -> Sequence {
        co_await waitSeconds(1);
        note(name);
    };
    engine.start(owner, body("first"));
    engine.start(owner, body("second"));
    app.runSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"first@60", "second@60"}));
}

TEST_F(Fixture, ASequenceThatDestroysItsOwnerStopsAtItsNextWait) {
    Node& owner = engine.createObject("owner");
    auto body = [&]() -> Sequence {
        co_await nextFrame();
        owner.destroy();
        note("after destroy");
        co_await nextFrame();
        note("never");
    };
    engine.start(owner, body());
    app.runSeconds(1);
    EXPECT_EQ(events, std::vector<std::string>{"after destroy@1"});
}

TEST_F(Fixture, ANestedStartRunsToItsFirstWaitBeforeTheStarterGoesOn) {
    Node& owner = engine.createObject("owner");
    auto inner = [this]() -> Sequence {
        note("inner start");
        co_await nextFrame();
        note("inner resumed");
    };
    auto outer = [&]() -> Sequence {
        co_await waitSeconds(0.1);
        engine.start(owner, inner());
        note("outer goes on");
    };
    engine.start(owner, outer());
    app.runSeconds(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"inner start@6", "outer goes on@6", "inner resumed@7"}));
}

TEST_F(Fixture, ADestroyedObjectStaysReadableUntilTheFrameEnds) {
    Node& owner = engine.createObject("owner");
    Node& child = owner.createChild("child");
    auto flag = child.aliveFlag();
    std::string seen;
    auto body = [&]() -> Sequence {
        co_await nextFrame();
        owner.destroy();
        seen = child.name();  // still allocated: freed at the end of the frame
        EXPECT_TRUE(child.destroyed());
    };
    engine.start(engine.createObject("driver"), body());
    app.runFrames(1);
    EXPECT_EQ(seen, "child");
    EXPECT_FALSE(*flag);
    EXPECT_EQ(engine.find("owner"), nullptr);
    EXPECT_NE(engine.find("driver"), nullptr);
}

// A loop on a real, uneven clock that runs only the frames the engine calls needed, and
// one that runs every frame, see every resume, tap and scene load at the same frame and time.
TEST(IdleFrames, RunningOnlyNeededFramesSeesTheSameAsRunningEveryFrame) {
    struct Seen {
        std::string what;
        std::uint64_t frame;
        double time;
        bool operator==(const Seen&) const = default;
    };
    auto run = [](bool onlyNeeded) {
        HeadlessApp app;
        Engine& e = app.engine();
        std::vector<Seen> seen;
        auto note = [&](std::string what) {
            seen.push_back({std::move(what), e.frame(), e.time()});
        };
        auto flight = [&](std::string name) -> Sequence {
            co_await waitSeconds(0.25);
            for (int i = 0; i < 12; ++i) {
                note(name + " step");
                co_await nextFrame();
            }
            co_await waitSeconds(1.5);
            note(name + " landed");
        };
        // Coroutine lambdas live as long as the run: their frames refer to their captures.
        auto loadLater = [&]() -> Sequence {
            co_await waitSeconds(0.3);
            note("load");
            e.loadScene("Second");
        };
        auto waits = [&]() -> Sequence {
            for (double w : {0.6, 0.1, 2.0, 0.0166, 0.0, 3.0}) {
                co_await waitSeconds(w);
                note("wait " + std::to_string(w));
            }
        };
        e.registerScene("Second", [&](Engine& engine, Node& root) {
            engine.start(root.createChild("s"), flight("second"));
        });
        e.registerScene("First", [&](Engine& engine, Node& root) {
            Node& button = root.createChild("button");
            button.setSprite(Image{"Png/cards", 0, {0, 0, 76, 104}}, 10);
            button.setTapHandler([&] {
                note("tap");
                engine.start(*engine.find("button"), loadLater());
            });
            engine.start(root, waits());
            engine.start(root, flight("first"));
        });
        e.loadScene("First");
        for (std::uint64_t tick = 1; tick <= 900; ++tick) {
            // Vsync at about 60 Hz, never quite even.
            const double t = double(tick) / 60 + double(int(tick * 7919 % 13) - 6) * 0.0004;
            if (tick == 200 || tick == 201 || tick == 700)
                app.tapAt(e.worldToScreen({0, 0}));
            if (!onlyNeeded || e.frameNeededAt(t))
                e.runFrame(t);
            else
                e.skipIdleFrames(1, t);
        }
        return seen;
    };
    const auto everyFrame = run(false);
    EXPECT_EQ(run(true), everyFrame);
    EXPECT_GT(everyFrame.size(), 30u);
}

TEST(IdleFrames, WhatMakesTheNextFrameNeeded) {
    HeadlessApp app;
    Engine& e = app.engine();
    e.registerScene("S", [](Engine&, Node&) {});
    e.loadScene("S");
    EXPECT_FALSE(e.nextFrameBusy());
    EXPECT_EQ(e.nextNeededFrame(60), Engine::kNoFrame);
    EXPECT_TRUE(e.frameRequested()) << "the new scene is not drawn yet";

    Node& owner = e.createObject("o");
    e.start(owner, []() -> Sequence { co_await waitSeconds(1.0); }());
    EXPECT_TRUE(e.frameRequested()) << "a sequence started between frames may show";
    app.runFrames(1);
    EXPECT_FALSE(e.frameRequested());
    EXPECT_FALSE(e.nextFrameBusy());
    EXPECT_DOUBLE_EQ(e.nextDueTime(), 1.0);
    EXPECT_FALSE(e.frameNeededAt(0.99));
    EXPECT_TRUE(e.frameNeededAt(1.0));
    EXPECT_EQ(e.nextNeededFrame(60), 60u);

    e.requestFrame();
    EXPECT_FALSE(e.nextFrameBusy());
    EXPECT_TRUE(e.frameNeededAt(0.5));
    EXPECT_EQ(e.nextNeededFrame(60), 60u) << "a virtual clock draws nothing";
    app.runFrames(1);
    EXPECT_FALSE(e.frameNeededAt(0.5)) << "a requested frame is needed once";

    app.tapAt({1, 1});
    EXPECT_TRUE(e.nextFrameBusy());
    app.runFrames(1);
    EXPECT_FALSE(e.nextFrameBusy());

    e.start(owner, []() -> Sequence { co_await nextFrame(); }());
    EXPECT_TRUE(e.nextFrameBusy());
    app.runFrames(1);
    EXPECT_FALSE(e.nextFrameBusy());

    owner.destroy();
    EXPECT_EQ(e.nextNeededFrame(60), Engine::kNoFrame) << "a cancelled wait is never due";
}

// Whichever sequence waits least decides, the newest or an older one; a pause stops all.
TEST(IdleFrames, TheShortestWaitDecidesWhicheverStartedFirst) {
    struct Case {
        double older, newer;
        std::uint64_t expected;  // the frame after frame 1
    } cases[] = {
        {1.0, 1e-9, 2}, {1e-9, 1.0, 2}, {1.0, 2.0, 61}, {2.0, 1.0, 61}, {0.5, 0.02, 3},
    };
    for (const Case& c : cases) {
        HeadlessApp app;
        Engine& e = app.engine();
        e.registerScene("S", [](Engine&, Node&) {});
        e.loadScene("S");
        app.runFrames(1);
        Node& owner = e.createObject("o");
        const auto wait = [](double s) -> Sequence { co_await waitSeconds(s); };
        e.start(owner, wait(c.older));
        e.start(owner, wait(c.newer));
        EXPECT_EQ(e.nextNeededFrame(60), c.expected) << c.older << " then " << c.newer;
        e.pause();
        EXPECT_EQ(e.nextNeededFrame(60), Engine::kNoFrame) << "paused";
    }
}

}  // namespace
}  // namespace trevolo

namespace trevolo {
namespace {

// A screen over the game pauses it: waits do not run down, frame waiters stand still,
// and on resuming every sequence goes on as if the paused time had not passed.
TEST_F(Fixture, APauseStopsTheSequencesClockAndResumingShiftsEveryWait) {
    Node& owner = engine.createObject("owner");
    auto body = [this]() -> Sequence {
        co_await waitSeconds(1.0);
        note("waited");
        co_await nextFrame();
        note("frame");
    };
    engine.start(owner, body());
    app.runSeconds(0.5);  // frame 30
    engine.pause();
    engine.pause();  // nested: both must be undone
    app.runSeconds(10);
    EXPECT_TRUE(events.empty());
    engine.resume();
    app.runSeconds(1);
    EXPECT_TRUE(events.empty());
    // Started while paused: its wait counts from the moment of the pause.
    auto late = [this]() -> Sequence {
        co_await waitSeconds(0.25);
        note("late");
    };
    engine.start(engine.createObject("late"), late());
    engine.resume();
    app.runSeconds(1);
    // Resumed at frame 690: half a second of the first wait was left, a quarter of the other.
    EXPECT_EQ(events, (std::vector<std::string>{"late@705", "waited@720", "frame@721"}));
}

TEST_F(Fixture, TapsScrollsAndWatchersGoOnWhilePaused) {
    Node& target = engine.createObject("target");
    target.setSprite(Image{}, 0);
    int watched = 0;
    std::vector<float> scrolls;
    engine.watchFrames(target, [&] { ++watched; });
    engine.setScrollHandler(target, [&](float pixels) { scrolls.push_back(pixels); });
    engine.pause();
    engine.queueScroll(12);
    engine.queueScroll(-2);  // both in one frame arrive as one
    app.runFrames(1);
    EXPECT_EQ(scrolls, std::vector<float>{10});
    EXPECT_EQ(watched, 1);
    target.destroy();
    app.runFrames(1);
    engine.queueScroll(5);
    app.runFrames(2);
    EXPECT_EQ(scrolls.size(), 1u);  // the owner is gone: nobody hears it
    EXPECT_EQ(watched, 1);
}

// Counts a sequence's frame as freed: a parameter lives exactly as long as the frame.
struct FrameGuard {
    explicit FrameGuard(std::shared_ptr<int> freed) : freed_(std::move(freed)) {}
    FrameGuard(FrameGuard&& other) noexcept : freed_(std::move(other.freed_)) {}
    ~FrameGuard() {
        if (freed_)
            ++*freed_;
    }
    std::shared_ptr<int> freed_;
};

TEST_F(Fixture, EndedAndCancelledSequencesAreFreedOnceOffTheStack) {
    auto freed = std::make_shared<int>(0);
    Node& owner = engine.createObject("owner");
    auto endsAtOnce = [](FrameGuard) -> Sequence { co_return; };
    auto endsNextFrame = [](FrameGuard) -> Sequence { co_await nextFrame(); };
    auto forever = [](FrameGuard) -> Sequence {
        for (;;)
            co_await nextFrame();
    };
    // Between frames an ended sequence goes at once, even one started by a running one.
    engine.start(owner, endsAtOnce(FrameGuard(freed)));
    EXPECT_EQ(*freed, 1);
    int seenByStarter = -1;
    auto starter = [&](FrameGuard) -> Sequence {
        engine.start(owner, endsAtOnce(FrameGuard(freed)));
        seenByStarter = *freed;
        co_await nextFrame();
    };
    engine.start(owner, starter(FrameGuard(freed)));
    EXPECT_EQ(seenByStarter, 2);
    // One that ends during a frame is gone by the end of it.
    engine.start(owner, endsNextFrame(FrameGuard(freed)));
    app.runFrames(1);
    EXPECT_EQ(*freed, 4);
    // A cancelled one goes with its owner.
    Node& other = engine.createObject("other");
    engine.start(other, forever(FrameGuard(freed)));
    app.runFrames(3);
    EXPECT_EQ(*freed, 4);
    other.destroy();
    EXPECT_EQ(*freed, 5);
}

// Keeps frames running, so that watchers and the end of frame are seen.
Sequence spin() {
    for (;;)
        co_await nextFrame();
}

TEST_F(Fixture, AWatcherMayAddWatchersWhileItRuns) {
    Node& owner = engine.createObject("owner");
    engine.start(owner, spin());
    std::vector<std::string> heard;
    // Long enough to live on the heap: a watcher moved while it runs would lose it.
    const std::string words(100, 'w');
    engine.watchFrames(owner, [&, words] {
        if (heard.empty()) {
            for (int i = 0; i < 20; ++i)
                engine.watchFrames(owner, [&heard] { heard.push_back("added"); });
        }
        heard.push_back(words);
    });
    app.runFrames(1);
    ASSERT_EQ(heard.size(), 21u);  // the added ones already heard this frame
    EXPECT_EQ(heard.front(), words);
    EXPECT_EQ(heard.back(), "added");
    Node& gone = engine.createObject("gone");
    int goneHeard = 0;
    engine.watchFrames(gone, [&] { ++goneHeard; });
    app.runFrames(1);
    gone.destroy();
    app.runFrames(2);
    EXPECT_EQ(goneHeard, 1);
    EXPECT_EQ(heard.size(), 21u + 3 * 21u);
}

struct Marker : Behaviour {};

// The objects' revision tells a watcher whether the live behaviours may have changed: a
// branch of plain nodes comes and goes without moving it.
TEST_F(Fixture, TheRevisionMovesWithBehavioursOnly) {
    Node& plain = engine.createObject("plain");
    plain.createChild("label");
    Node& holder = engine.createObject("holder");
    holder.createChild("inner").add<Marker>();
    const std::uint64_t before = engine.objectsRevision();
    plain.destroy();
    EXPECT_EQ(engine.objectsRevision(), before);
    holder.destroy();
    EXPECT_NE(engine.objectsRevision(), before);
    const std::uint64_t after = engine.objectsRevision();
    engine.createObject("another").add<Marker>();
    EXPECT_NE(engine.objectsRevision(), after);
}

TEST_F(Fixture, DestroyedNodesAreFreedAtTheFrameEndWhereverTheyLie) {
    Node& a = engine.createObject("a");
    Node& a1 = a.createChild("a1");
    Node& b = engine.createObject("b");
    engine.start(engine.createObject("spinner"), spin());
    std::vector<Node*> nodes = {&a1.createChild("a11"), &b.createChild("b1"),
                                &a1.createChild("a12"), &a.createChild("a2"), &a1};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& parent = *nodes[i]->parent();
        const std::size_t before = parent.children().size();
        const auto alive = nodes[i]->aliveFlag();
        nodes[i]->destroy();
        EXPECT_EQ(parent.children().size(), before) << i;  // readable until the frame ends
        app.runFrames(1);
        EXPECT_FALSE(*alive) << i;
        EXPECT_EQ(parent.children().size(), before - 1) << i;
        EXPECT_NE(engine.find("b"), nullptr) << i;
    }
    EXPECT_TRUE(a.children().empty());
    EXPECT_TRUE(b.children().empty());
}

TEST_F(Fixture, LoadingASceneEndsItsPause) {
    engine.pause();
    engine.loadScene("S");
    EXPECT_FALSE(engine.paused());
    Node& owner = engine.createObject("owner");
    auto body = [this]() -> Sequence {
        co_await waitSeconds(0.5);
        note("ran");
    };
    engine.start(owner, body());
    app.runSeconds(1);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace trevolo
