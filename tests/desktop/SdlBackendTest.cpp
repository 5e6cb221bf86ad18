// Draws the demo scenes with the real SDL renderer into an off-screen target and probes
// the pixels. Skips when no display can be opened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DemoScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "resources/GameCatalog.h"

namespace trevolo::sdl {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Rgb {
    int r, g, b;
};

class SdlBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        try {
            window_ = std::make_unique<SdlWindow>(WindowOptions{kWidth, kHeight, true});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no display: " << e.what();
        }
        target_ = SDL_CreateTexture(window_->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        if (!target_ || SDL_SetRenderTarget(window_->renderer(), target_) != 0)
            GTEST_SKIP() << "the renderer cannot draw off screen";
        HeadlessOptions options;
        options.screen = {kWidth, kHeight};
        app_ = std::make_unique<HeadlessApp>(options);
        engine_ = &app_->engine();
        demo::registerDemoScenes(*engine_);
        textures_ =
            std::make_unique<TextureCache>(window_->renderer(), assetFolder(), gameCatalog());
        texts_ = std::make_unique<TextCache>(window_->renderer());
        renderer_ = std::make_unique<SceneRenderer>(window_->renderer(), *textures_, *texts_);
    }

    void TearDown() override {
        renderer_.reset();
        texts_.reset();
        textures_.reset();
        app_.reset();
        if (target_)
            SDL_DestroyTexture(target_);
        window_.reset();
    }

    // Loads the scene, draws one frame and keeps its picture under the given name.
    void draw(const std::string& scene, const std::string& pictureName) {
        engine_->loadScene(scene);
        engine_->runFrame(0.1, [&] {
            renderer_->draw(*engine_);
            pixels_ = readPixels(window_->renderer());
            saveScreenshot(window_->renderer(),
                           std::string(TREVOLO_TEST_OUTPUT_DIR) + "/" + pictureName);
        });
        ASSERT_EQ(pixels_.width, kWidth);
    }

    Rgb at(Vec2 world) const {
        const Vec2 p = engine_->worldToScreen(world);
        const Uint32 c = pixels_.at(int(p.x), int(p.y));
        return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
    }

    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<SdlWindow> window_;
    SDL_Texture* target_ = nullptr;
    Engine* engine_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneRenderer> renderer_;
    Pixels pixels_;
};

bool isGreen(Rgb c) {
    return c.g > c.r + 20 && c.g > c.b + 10;
}
bool isWhite(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool isBlue(Rgb c) {
    return c.b > c.r + 40 && c.b > c.g + 10;
}
bool isRed(Rgb c) {
    return c.r > c.g + 50 && c.r > c.b + 30;
}

TEST_F(SdlBackend, DrawsFeltFacesAndBothBacksWhereTheCameraPutsThem) {
    draw(demo::kTableScene, "demo-table.png");
    EXPECT_TRUE(isGreen(at(demo::kFelt)));
    EXPECT_TRUE(isWhite(at(demo::kBlankFaceCentre)));
    EXPECT_TRUE(isBlue(at(demo::kBlueBack)));
    EXPECT_TRUE(isRed(at(demo::kRedBack)));
}

TEST_F(SdlBackend, QuarterTurnLaysTheCardOnItsSide) {
    draw(demo::kTableScene, "demo-table.png");
    // A card is 1.52 wide and 2.08 tall; turned, it reaches 1.04 sideways and 0.76 up.
    EXPECT_TRUE(isBlue(at({demo::kTurnedBack.x + 0.9f, demo::kTurnedBack.y})));
    EXPECT_TRUE(isGreen(at({demo::kTurnedBack.x, demo::kTurnedBack.y + 0.9f})));
}

TEST_F(SdlBackend, HigherDrawOrderLiesOnTopWhateverTheTreeOrder) {
    draw(demo::kTableScene, "demo-table.png");
    EXPECT_TRUE(isWhite(at(demo::kFaceOverBack)));
}

TEST_F(SdlBackend, BandGrowsUpFromItsLowerLeftCorner) {
    draw(demo::kTableScene, "demo-table.png");
    const Rgb south = at({0, -5.36f});
    const Rgb north = at({0, 5.36f});
    EXPECT_GT(south.r, north.r + 60);
    EXPECT_TRUE(isGreen(north));
}

TEST_F(SdlBackend, LeftAlignedLabelStartsAtItsPointWithCapitalsCentredOnIt) {
    draw(demo::kTableScene, "demo-table.png");
    const Vec2 anchor = engine_->worldToScreen(demo::kLeftLabel);
    const float capPixels = demo::kLabelSize * kHeight / (2 * engine_->camera().viewSize);
    int left = kWidth, top = kHeight, bottom = -1;
    for (int y = int(anchor.y - 2 * capPixels); y < int(anchor.y + 2 * capPixels); ++y) {
        for (int x = int(anchor.x - 40); x < int(anchor.x + 120); ++x) {
            const Uint32 c = pixels_.at(x, y);
            if (((c >> 16) & 0xFF) > 220 && ((c >> 8) & 0xFF) > 220 && (c & 0xFF) > 220) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "no text drawn";
    EXPECT_NEAR(left, anchor.x, 3);
    EXPECT_NEAR((top + bottom) / 2.0, anchor.y, 2);
    EXPECT_NEAR(bottom - top + 1, capPixels, 3);
}

TEST_F(SdlBackend, SummaryPanelsShowTheirDigitsOnPaper) {
    struct PanelCase {
        int panel;
        Vec2 firstDigit;
        Vec2 paper;
    };
    const PanelCase cases[] = {
        {0, {0, -3.6f}, {1.5f, -3.6f}},  {1, {0, -3.6f}, {1.5f, -3.6f}},
        {2, {-1, -1.4f}, {3.0f, -1.4f}}, {3, {0, -3.6f}, {1.5f, -3.6f}},
        {4, {0, -3.6f}, {1.5f, -3.6f}},  {5, {-1, -4.7f}, {3.0f, -4.7f}},
    };
    for (const PanelCase& c : cases) {
        app_->prefs().setInt("panel", c.panel);
        draw(demo::kPanelScene, "demo-panel-" + std::to_string(c.panel) + ".png");
        EXPECT_TRUE(isWhite(at(c.paper))) << "panel " << c.panel;
        int ink = 0;
        for (float dx = -0.18f; dx <= 0.18f; dx += 0.02f) {
            for (float dy = -0.28f; dy <= 0.28f; dy += 0.02f) {
                const Rgb p = at({c.firstDigit.x + dx, c.firstDigit.y + dy});
                ink += p.r < 90 && p.g < 90 && p.b < 120;
            }
        }
        EXPECT_GT(ink, 10) << "panel " << c.panel;
    }
}

TEST_F(SdlBackend, MouseAndFingerTapsReachTheObjectUnderThem) {
    draw(demo::kTableScene, "demo-table.png");
    Node* stock = engine_->find("Png/stock/0");
    ASSERT_NE(stock, nullptr);
    int taps = 0;
    stock->setTapHandler([&] { ++taps; });
    const Vec2 p = engine_->worldToScreen(demo::kStock);
    const Vec2 felt = engine_->worldToScreen(demo::kFelt);

    auto press = [&](Vec2 at, Uint32 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        SDL_PushEvent(&e);
    };
    auto touch = [&](Vec2 at) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.x = at.x / kWidth;
        e.tfinger.y = at.y / kHeight;
        SDL_PushEvent(&e);
    };
    auto frame = [&] {
        ASSERT_TRUE(handleEvents(*engine_, *window_));
        engine_->runFrame(engine_->time() + 1.0 / 60);
    };
    const struct {
        const char* what;
        std::function<void()> send;
        int expected;
    } steps[] = {
        {"mouse on the stock", [&] { press(p, 0); }, 1},
        {"mouse made from a touch", [&] { press(p, SDL_TOUCH_MOUSEID); }, 1},
        {"finger on the stock", [&] { touch(p); }, 2},
        {"mouse on the felt", [&] { press(felt, 0); }, 2},
    };
    for (const auto& step : steps) {
        step.send();
        frame();
        EXPECT_EQ(taps, step.expected) << step.what;
    }
}

// The real loop with the window minimised for its first second: the running time stands
// still meanwhile, so a wait started before the pause keeps its whole length after it.
// Bounds are loose: a loaded machine draws slowly.
TEST_F(SdlBackend, AMinimisedWindowStopsTheRunningTime) {
    SDL_SetRenderTarget(window_->renderer(), nullptr);
    engine_->loadScene(demo::kTableScene);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const Uint64 start = SDL_GetPerformanceCounter();
    auto realSeconds = [&] {
        return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    };
    double resumedAt = -1, resumedReal = -1;
    auto body = [&]() -> Sequence {
        co_await waitSeconds(0.3);
        resumedAt = engine_->time();
        resumedReal = realSeconds();
    };
    engine_->start(*engine_->sceneRoot(), body());
    auto windowEvent = [this](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_->window());
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::thread restorer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        windowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    LoopOptions options;
    options.quitAfter = 0.6;
    EXPECT_EQ(runFrameLoop(*engine_, *window_, *renderer_, options), 0);
    restorer.join();
    // The wait kept its whole length after the pause, and the second spent minimised never
    // reached the running time.
    EXPECT_GE(resumedAt, 0.3);
    EXPECT_GE(resumedReal - resumedAt, 0.9);
    EXPECT_GE(engine_->time(), 0.6);
}

// A screen that scrolls hears the wheel, a drag with the left button and a finger's move;
// the content moves up for a wheel turned down and a drag upwards.
TEST_F(SdlBackend, WheelAndDragsScrollTheScreenThatListens) {
    draw(demo::kTableScene, "demo-table.png");
    Node& listener = engine_->createObject("listener");
    std::vector<float> scrolls;
    engine_->setScrollHandler(listener, [&](float pixels) { scrolls.push_back(pixels); });
    auto frame = [&] {
        ASSERT_TRUE(handleEvents(*engine_, *window_));
        engine_->runFrame(engine_->time() + 1.0 / 60);
    };
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_PushEvent(&wheel);
    frame();
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.state = SDL_BUTTON_LMASK;
    drag.motion.yrel = -30;
    SDL_PushEvent(&drag);
    frame();
    drag.motion.state = 0;  // no button held: only a pointer passing by
    SDL_PushEvent(&drag);
    frame();
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.dy = 0.1f;
    SDL_PushEvent(&finger);
    frame();
    ASSERT_EQ(scrolls.size(), 3u);
    EXPECT_GT(scrolls[0], 0);
    EXPECT_NEAR(scrolls[1], 30 * window_->toDrawable(0, 1).y, 1e-3);
    EXPECT_NEAR(scrolls[2], -0.1f * float(window_->drawableSize().height), 1e-3);
}

}  // namespace
}  // namespace trevolo::sdl
