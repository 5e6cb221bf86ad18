#pragma once
#include <emscripten/html5.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FallbackFileStore.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/ResourceCatalog.h"
#include "platform/web/PausableClock.h"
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
    ResourceCatalog catalog;  // the sheets the page fetches, in the order it numbers them
};

// Why the game's clock stands still; any of them pauses it.
enum PauseReason : int {
    kPauseNotStarted = 1,
    kPauseHidden = 2,   // page hidden, frozen or being left
    kPauseUpright = 4,  // the phone is held upright, behind the "turn it" notice
    kPauseLoading = 8,  // the scene draws art that has not arrived yet
};

// The engine in a browser page: a full-window canvas, touch and mouse taps, Web Audio,
// localStorage, and a frame per requestAnimationFrame, asked for only while something
// moves or is about to fall due.
class WebApp {
  public:
    explicit WebApp(const WebOptions& options);
    Engine& engine() { return *engine_; }
    MemoryPreferences& prefs() { return *prefs_; }
    FileStore& files() { return files_; }
    WebAudio& audio() { return audio_; }
    Log& log() { return log_; }

    // Starts the frame loop; it runs for the page's life.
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
    // Something outside the engine changed (canvas size, arrived art): look again soon.
    void wake();
    void setPaused(PauseReason reason, bool paused);
    int pauses() const { return pauses_; }
    // The page's id of the sheet an image comes from; -1 for none.
    int sheetOf(const std::string& texture) const { return canvas_.sheetOf(texture); }

  private:
    static EM_BOOL onAnimationFrame(double milliseconds, void* self);
    static void onTimer(void* self);
    void frame(double milliseconds);
    bool runRealTime(double milliseconds);
    bool runFixedFrames();
    void scheduleNext();
    void requestAnimationFrame();
    void cancelTimer();
    void leaveOutStall();
    void fitCanvas();
    bool sceneArtReady();
    void listenForTaps();

    WebOptions options_;
    WebFileStore files_;
    // What the browser refuses to store is kept for the rest of the visit.
    FallbackFileStore store_{files_};
    std::unique_ptr<MemoryPreferences> prefs_;
    WebAudio audio_;
    Log log_;
    Random random_;
    WebCanvas canvas_;
    std::unique_ptr<Engine> engine_;
    ViewFit fit_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    PausableClock clock_;
    int pauses_ = kPauseNotStarted;
    bool framePending_ = false;
    long timer_ = 0;
    double callbackDue_ = 0;            // when the awaited frame or timer should come; 0: none
    std::vector<int> firstImage_;       // by sheet: its first image's place in imageAsked_
    std::vector<unsigned> imageAsked_;  // by image: the round of sceneArtReady that asked last
    unsigned askRound_ = 0;
    std::map<int, float> lastTouchY_;  // by touch identifier
};

}  // namespace trevolo
