#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <ctime>

// clang-format off
EM_JS(void, trevolo_frame_end, (double engineMilliseconds), {
    Module.trevoloCanvas.end(engineMilliseconds);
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
      random_(options.seed >= 0 ? Random(std::uint64_t(options.seed)) : Random::unseeded()) {
    prefs_ = std::make_unique<FilePreferences>(files_, kPrefsFile);
    canvasSize(canvasWidth_, canvasHeight_);
    // The layout is chosen once, for landscape, even on a page opened upright.
    Screen screen{std::max(canvasWidth_, canvasHeight_), std::min(canvasWidth_, canvasHeight_),
                  canvasDensity()};
    Services services;
    services.prefs = prefs_.get();
    services.files = &files_;
    services.audio = &audio_;
    services.random = &random_;
    services.log = &log_;
    services.ads = options.ads;
    services.screen = screen;
    services.localDateTime = systemDateTime;
    services.vibrate = [](int milliseconds) { trevolo_vibrate(milliseconds); };
    engine_ = std::make_unique<Engine>(std::move(services));
    fit_ = ViewFit::between(screen, canvasWidth_, canvasHeight_);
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
}

void WebApp::run() {
    emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

EM_BOOL WebApp::onAnimationFrame(double milliseconds, void* self) {
    static_cast<WebApp*>(self)->frame(milliseconds);
    return EM_TRUE;
}

void WebApp::frame(double milliseconds) {
    canvasSize(canvasWidth_, canvasHeight_);
    fit_ = ViewFit::between(engine_->screen(), canvasWidth_, canvasHeight_);
    if (startMilliseconds_ < 0)
        startMilliseconds_ = milliseconds;
    Engine& e = *engine_;
    const double began = emscripten_get_now();
    if (options_.speed > 0) {
        for (int i = 0; i < options_.speed; ++i)
            e.runFrame(double(e.frame() + 1) / kFramesPerSecond);
    } else {
        // The running time never goes back, whatever the page's clock does.
        const double seconds = (milliseconds - startMilliseconds_) / 1000.0;
        e.runFrame(std::max(seconds, e.time()));
    }
    const double engineMilliseconds = emscripten_get_now() - began;
    canvas_.draw(e, fit_, canvasWidth_, canvasHeight_);
    trevolo_frame_end(engineMilliseconds);
}

void WebApp::tapAtCanvas(Vec2 canvas) {
    engine_->queueTap(fit_.toScreen(canvas));
}

Vec2 WebApp::worldToPage(Vec2 world) const {
    const Vec2 canvas = fit_.toCanvas(engine_->worldToScreen(world));
    const float density = canvasDensity();
    return {canvas.x / density, canvas.y / density};
}

}  // namespace trevolo
