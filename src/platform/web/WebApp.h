#pragma once
#include <emscripten/html5.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/web/ViewFit.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebFileStore.h"

namespace trevolo {

struct WebOptions {
    // Engine frames per animation frame, each 1/60 s of virtual time; 0 runs on the
    // page's real clock. Test automation only.
    int speed = 0;
    long long seed = -1;  // negative: unseeded
    AdService* ads = nullptr;
};

// The engine in a browser page: a full-window canvas, touch and mouse taps, Web Audio,
// localStorage, and a frame per requestAnimationFrame.
class WebApp {
  public:
    explicit WebApp(const WebOptions& options);
    Engine& engine() { return *engine_; }
    MemoryPreferences& prefs() { return *prefs_; }
    FileStore& files() { return files_; }
    WebAudio& audio() { return audio_; }
    Log& log() { return log_; }

    // Starts the animation-frame loop; it runs for the page's life.
    void run();
    // A tap at a canvas pixel.
    void tapAtCanvas(Vec2 canvas);
    // A finger put down, and moved, at a canvas height: the move scrolls.
    void dragFrom(int touch, float canvasY);
    void dragTo(int touch, float canvasY);
    // Scrolls by canvas pixels (positive: the content moves up).
    void scrollCanvas(float canvasPixels);
    // The centre of a world point in CSS pixels of the page, for test automation.
    Vec2 worldToPage(Vec2 world) const;

  private:
    static EM_BOOL onAnimationFrame(double milliseconds, void* self);
    void frame(double milliseconds);
    void listenForTaps();

    WebOptions options_;
    WebFileStore files_;
    std::unique_ptr<MemoryPreferences> prefs_;
    WebAudio audio_;
    Log log_;
    Random random_;
    WebCanvas canvas_;
    std::unique_ptr<Engine> engine_;
    ViewFit fit_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    double startMilliseconds_ = -1;
    std::map<int, float> lastTouchY_;  // by touch identifier
};

}  // namespace trevolo
