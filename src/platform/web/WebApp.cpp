#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/Node.h"

// clang-format off
EM_JS(void, trevolo_frame_end, (double engineMilliseconds), {
    Module.trevoloCanvas.end(engineMilliseconds);
});

EM_JS(int, trevolo_image_ready, (int sheet, int index), {
    return Module.trevoloImageReady(sheet, index) ? 1 : 0;
});

EM_JS(void, trevolo_loading_pause, (int paused), {
    Module.trevoloLoadingPause(paused !== 0);
});

EM_JS(void, trevolo_vibrate, (int milliseconds), {
    if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function')
        navigator.vibrate(milliseconds);
});
// clang-format on

namespace trevolo {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kPrefsFile = "/trevolo/prefs.json";
constexpr int kFramesPerSecond = 60;
// A timer wakes the loop this much before a wait falls due, so the frame that reaches it
// is drawn at the very vsync it would have been drawn at with a frame every vsync.
constexpr double kWakeEarlyMilliseconds = 25;
// A callback this much later than due means the browser froze the page without telling
// it; the stall is left out of the game's time.
constexpr double kStallMilliseconds = 250;

void canvasSize(int& width, int& height) {
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

// Canvas pixels per CSS pixel: the page sizes the canvas by devicePixelRatio.
float canvasDensity() {
    int width = 0;
    int height = 0;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    return cssWidth > 0 ? float(width / cssWidth) : 1.0f;
}

std::string systemDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

EM_BOOL onTouchStart(int, const EmscriptenTouchEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    const float density = canvasDensity();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged) {
            app.dragFrom(touch.identifier, float(touch.targetY) * density);
            app.tapAtCanvas({float(touch.targetX) * density, float(touch.targetY) * density});
        }
    }
    // Handled: no scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

// A finger moving by some canvas pixels scrolls by as many, the other way round.
EM_BOOL onTouchMove(int, const EmscriptenTouchEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    const float density = canvasDensity();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged)
            app.dragTo(touch.identifier, float(touch.targetY) * density);
    }
    return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* event, void* self) {
    if (!(event->buttons & 1))
        return EM_FALSE;
    static_cast<WebApp*>(self)->scrollCanvas(-float(event->movementY) * canvasDensity());
    return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* self) {
    // Lines and pages come as a few dozen pixels each.
    const double step = event->deltaMode == DOM_DELTA_PIXEL ? 1.0 : 40.0;
    static_cast<WebApp*>(self)->scrollCanvas(float(event->deltaY * step) * canvasDensity());
    return EM_TRUE;
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* event, void* self) {
    if (event->button != 0)
        return EM_FALSE;
    const float density = canvasDensity();
    static_cast<WebApp*>(self)->tapAtCanvas(
        {float(event->targetX) * density, float(event->targetY) * density});
    return EM_TRUE;
}

}  // namespace

WebApp::WebApp(const WebOptions& options)
    : options_(options),
      random_(options.seed >= 0 ? Random(std::uint64_t(options.seed)) : Random::unseeded()),
      canvas_(options.catalog) {
    prefs_ = std::make_unique<FilePreferences>(store_, kPrefsFile);
    canvasSize(canvasWidth_, canvasHeight_);
    // The layout is chosen once, for landscape, even on a page opened upright.
    Screen screen{std::max(canvasWidth_, canvasHeight_), std::min(canvasWidth_, canvasHeight_),
                  canvasDensity()};
    Services services;
    services.prefs = prefs_.get();
    services.files = &store_;
    services.audio = &audio_;
    services.random = &random_;
    services.log = &log_;
    services.ads = options.ads;
    services.screen = screen;
    services.localDateTime = systemDateTime;
    services.vibrate = [](int milliseconds) { trevolo_vibrate(milliseconds); };
    engine_ = std::make_unique<Engine>(std::move(services));
    store_.onFirstFailure([this] { engine_->noteStoreWriteFailed(); });
    fit_ = ViewFit::between(screen, canvasWidth_, canvasHeight_);
    for (const SheetInfo& sheet : options.catalog.sheets) {
        firstImage_.push_back(int(imageAsked_.size()));
        imageAsked_.resize(imageAsked_.size() + std::size_t(sheet.count), 0);
    }
    listenForTaps();
}

void WebApp::listenForTaps() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouchStart);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouseDown);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouchMove);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouseMove);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, onWheel);
}

void WebApp::dragFrom(int touch, float canvasY) {
    lastTouchY_[touch] = canvasY;
}

void WebApp::dragTo(int touch, float canvasY) {
    const auto last = lastTouchY_.find(touch);
    if (last != lastTouchY_.end())
        scrollCanvas(last->second - canvasY);
    lastTouchY_[touch] = canvasY;
}

void WebApp::scrollCanvas(float canvasPixels) {
    // Canvas pixels to screen pixels: the same ratio as a tap's.
    const Vec2 a = fit_.toScreen({0, 0});
    const Vec2 b = fit_.toScreen({0, canvasPixels});
    engine_->queueScroll(b.y - a.y);
    wake();
}

void WebApp::run() {
    requestAnimationFrame();
}

void WebApp::requestAnimationFrame() {
    if (framePending_)
        return;
    framePending_ = true;
    callbackDue_ = emscripten_get_now();
    emscripten_request_animation_frame(onAnimationFrame, this);
}

void WebApp::leaveOutStall() {
    const double now = emscripten_get_now();
    if (callbackDue_ > 0 && now - callbackDue_ > kStallMilliseconds)
        clock_.skip(callbackDue_, now);
    callbackDue_ = 0;
}

EM_BOOL WebApp::onAnimationFrame(double milliseconds, void* self) {
    static_cast<WebApp*>(self)->frame(milliseconds);
    return EM_FALSE;
}

void WebApp::onTimer(void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.timer_ = 0;
    app.leaveOutStall();
    app.wake();
}

void WebApp::cancelTimer() {
    if (timer_ != 0) {
        emscripten_clear_timeout(timer_);
        callbackDue_ = 0;
    }
    timer_ = 0;
}

void WebApp::wake() {
    // Waiting for art is looked at again each time a sheet arrives.
    if ((pauses_ & ~kPauseLoading) == 0)
        requestAnimationFrame();
}

void WebApp::setPaused(PauseReason reason, bool paused) {
    const int before = pauses_;
    pauses_ = paused ? (pauses_ | reason) : (pauses_ & ~reason);
    if (before == 0 && pauses_ != 0) {
        clock_.pause(emscripten_get_now());
        cancelTimer();
        callbackDue_ = 0;
    } else if (before != 0 && pauses_ == 0) {
        clock_.resume(emscripten_get_now());
        // A page shown again may have lost its canvas; the very first frame must draw.
        engine_->requestFrame();
    }
    if ((before ^ pauses_) & kPauseLoading)
        trevolo_loading_pause(paused ? 1 : 0);
    // Also when only the wait for art is left: that is looked at in the frame.
    if (!paused)
        wake();
}

void WebApp::fitCanvas() {
    int width = 0;
    int height = 0;
    canvasSize(width, height);
    if (width != canvasWidth_ || height != canvasHeight_) {
        // Resizing a canvas clears it.
        canvasWidth_ = width;
        canvasHeight_ = height;
        engine_->requestFrame();
    }
    fit_ = ViewFit::between(engine_->screen(), canvasWidth_, canvasHeight_);
}

bool WebApp::sceneArtReady() {
    // The page decodes an image when it is first drawn and lets go of what left the screen,
    // so every frame asks again, once per image.
    ++askRound_;
    bool ready = true;
    for (const Drawable& item : engine_->drawables()) {
        if (item.isText)
            continue;
        const Image& image = item.node->sprite()->image;
        const int sheet = canvas_.sheetOf(image.texture);
        if (sheet < 0)
            continue;
        const std::size_t slot = std::size_t(firstImage_[std::size_t(sheet)] + image.index);
        if (slot >= imageAsked_.size() || imageAsked_[slot] == askRound_)
            continue;
        imageAsked_[slot] = askRound_;
        // Every missing image is asked for, so they are all decoded at once.
        if (!trevolo_image_ready(sheet, image.index))
            ready = false;
    }
    return ready;
}

void WebApp::frame(double milliseconds) {
    framePending_ = false;
    leaveOutStall();
    if (pauses_ & kPauseNotStarted)
        setPaused(kPauseNotStarted, false);
    fitCanvas();
    // Until its art is there a scene waits, its clock stopped, behind the loading bar.
    const bool waiting = !sceneArtReady();
    if (waiting != ((pauses_ & kPauseLoading) != 0))
        setPaused(kPauseLoading, waiting);
    if (pauses_ != 0)
        return;
    Engine& e = *engine_;
    const double began = emscripten_get_now();
    const bool ran = options_.speed > 0 ? runFixedFrames() : runRealTime(milliseconds);
    if (ran) {
        const double engineMilliseconds = emscripten_get_now() - began;
        canvas_.draw(e, fit_, canvasWidth_, canvasHeight_);
        trevolo_frame_end(engineMilliseconds);
    }
    scheduleNext();
}

bool WebApp::runRealTime(double milliseconds) {
    Engine& e = *engine_;
    // The running time never goes back, whatever the page's clock does.
    const double seconds = std::max(clock_.secondsAt(milliseconds), e.time());
    if (!e.frameNeededAt(seconds))
        return false;
    e.runFrame(seconds);
    return true;
}

bool WebApp::runFixedFrames() {
    Engine& e = *engine_;
    bool ran = false;
    for (int i = 0; i < options_.speed; ++i) {
        const double seconds = double(e.frame() + 1) / kFramesPerSecond;
        if (!e.frameNeededAt(seconds)) {
            e.skipIdleFrames(1, seconds);
            continue;
        }
        const std::string scene = e.sceneName();
        e.runFrame(seconds);
        ran = true;
        // A new scene first waits for its art.
        if (e.sceneName() != scene)
            break;
    }
    return ran;
}

void WebApp::scheduleNext() {
    cancelTimer();
    if (pauses_ != 0)
        return;
    Engine& e = *engine_;
    // Fixed frames are counted in animation frames, so they never sleep.
    if (options_.speed > 0 || e.nextFrameBusy()) {
        requestAnimationFrame();
        return;
    }
    const double due = e.nextDueTime();
    if (!std::isfinite(due))
        return;  // until a tap or the page wakes the loop
    const double now = clock_.secondsAt(emscripten_get_now());
    const double wait = (due - now) * 1000.0 - kWakeEarlyMilliseconds;
    if (wait <= 0)
        requestAnimationFrame();
    else {
        timer_ = emscripten_set_timeout(onTimer, wait, this);
        callbackDue_ = emscripten_get_now() + wait;
    }
}

void WebApp::tapAtCanvas(Vec2 canvas) {
    engine_->queueTap(fit_.toScreen(canvas));
    wake();
}

Vec2 WebApp::worldToPage(Vec2 world) const {
    const Vec2 canvas = fit_.toCanvas(engine_->worldToScreen(world));
    const float density = canvasDensity();
    return {canvas.x / density, canvas.y / density};
}

}  // namespace trevolo
