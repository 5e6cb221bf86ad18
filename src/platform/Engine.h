#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/Audio.h"
#include "platform/FileStore.h"
#include "platform/Geometry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneActions.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/Sequence.h"

namespace trevolo {

class Engine;
class Node;
class Behaviour;

// What a backend supplies. The engine borrows these; they outlive it.
struct Services {
    Preferences* prefs = nullptr;
    FileStore* files = nullptr;
    Audio* audio = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;
    AdService* ads = nullptr;  // none: no advertising at all
    Screen screen;
    std::function<std::string()> localDateTime;     // "YYYY-MM-DD HH:MM:SS"; default: system clock
    std::function<void(int milliseconds)> vibrate;  // none: the device cannot vibrate
    std::function<void()> quit;  // ends the app; none where it cannot end itself (a web page)
};

// One thing to draw, resolved to world space.
struct Drawable {
    const Node* node;
    Vec3 position;
    float rotation;
    Vec2 scale;
    int drawOrder;
    bool isText;
};

using SceneBuilder = std::function<void(Engine&, Node& root)>;

// The scene tree, the clock, the timed sequences and the services of one running app.
class Engine {
  public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Preferences& prefs() const { return *services_.prefs; }
    FileStore& files() const { return *services_.files; }
    Audio& audio() const { return *services_.audio; }
    Random& random() const { return *services_.random; }
    Log& log() const { return *services_.log; }
    AdService* ads() const { return services_.ads; }
    const Screen& screen() const { return services_.screen; }
    void setScreen(Screen screen) { services_.screen = screen; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    std::string localDateTime() const;
    bool canQuit() const { return bool(services_.quit); }
    void quit() const {
        if (services_.quit)
            services_.quit();
    }

    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    // Frames in which nothing was due: the clock moves on to the last of them, nothing runs
    // (a clock that draws nothing passes a requested frame this way too).
    void skipIdleFrames(std::uint64_t count, double timeOfLast) {
        frameRequested_ = false;
        frame_ += count;
        time_ = timeOfLast;
        scheduler_.setClock(frame_, time_);
    }
    bool hasPendingScene() const { return !pendingScene_.empty(); }

    // Idleness, for loops that run a frame only when it would change something. The game
    // is busy next frame when a tap or a scene load is pending or a sequence waits for the
    // next frame; otherwise only timed waits are left and nothing happens, moves or sounds
    // before nextDueTime().
    bool nextFrameBusy() const;
    // The earliest running time at which a timed wait falls due; +inf when none waits.
    double nextDueTime() const { return scheduler_.nextDueTime(); }
    // The picture on screen is stale though the game is idle: a scene was built or a
    // sequence started between frames, or a backend asked (a window exposed or resized, a
    // canvas cleared). Cleared by the next frame.
    void requestFrame() { frameRequested_ = true; }
    bool frameRequested() const { return frameRequested_; }
    // For loops that draw: whether a frame run at `time` would change anything on screen.
    bool frameNeededAt(double time) const {
        return frameRequested_ || nextFrameBusy() ||
               nextDueTime() <= time + Scheduler::kTimeEpsilon;
    }
    // For a virtual clock of fixed-rate frames (frame n at n / framesPerSecond) with nothing
    // to draw: the first frame after frame() in which the game is busy or a wait falls due;
    // kNoFrame when none will. Redraw requests do not count.
    static constexpr std::uint64_t kNoFrame = UINT64_MAX;
    std::uint64_t nextNeededFrame(int framesPerSecond) const;

    // A store could not write: a backend's stores call this (any number of times), and the
    // menu says once that statistics are not being saved. The listener hears the first call.
    void noteStoreWriteFailed();
    bool storeWriteFailed() const { return storeWriteFailed_; }
    void setStoreFailureListener(std::function<void()> listener) {
        storeFailureListener_ = std::move(listener);
    }
    // True once after a failure: the first caller shows the notice.
    bool takeStoreNotice();

    // Scenes are built in code, by name.
    void registerScene(const std::string& name, SceneBuilder build);
    // Inside a frame the load happens at the end of it; outside, at once.
    void loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    Node* sceneRoot() const { return root_.get(); }
    // An object at the top of the current scene.
    Node& createObject(const std::string& name);
    Node* find(const std::string& name) const;

    // Starts a timed sequence owned by the node: it runs at once to its first wait.
    void start(const Node& owner, Sequence sequence);
    Scheduler& scheduler() { return scheduler_; }

    // A tap at a screen pixel (origin top-left), delivered at the start of the next frame.
    void queueTap(Vec2 pixel) { pendingTaps_.push_back(pixel); }
    // An action for the scene (a key press), delivered after the taps of the next frame.
    void queueAction(SceneAction action) { pendingActions_.push_back(action); }
    SceneActions& actions() { return actions_; }
    // Taps, actions or scrolls waiting for the next frame.
    bool hasPendingTaps() const {
        return !pendingTaps_.empty() || !pendingActions_.empty() || pendingScroll_ != 0;
    }
    // A drag or wheel turn of so many screen pixels (positive: the content moves up),
    // delivered after the next frame's taps to the scroll handler, if one lives.
    void queueScroll(float pixels) { pendingScroll_ += pixels; }
    void setScrollHandler(const Node& owner, std::function<void(float pixels)> handler);

    // Pauses the game under a screen shown over it: taps, scrolls, frame watchers and
    // drawing go on, but no sequence resumes and no wait runs down. Nests.
    void pause();
    void resume();
    bool paused() const { return pauseDepth_ > 0; }

    // Called at the end of every frame that runs, while the owner lives.
    void watchFrames(const Node& owner, std::function<void()> watcher);

    // A short vibration where the device has one; nothing elsewhere.
    void vibrate(int milliseconds) const {
        if (services_.vibrate)
            services_.vibrate(milliseconds);
    }
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 world) const;
    // The topmost tappable object under a world point, or null.
    Node* hitTest(Vec2 world) const;

    // One frame at the given running time: taps, due sequences, drawing, then clean-up.
    void runFrame(double time, const std::function<void()>& draw = {});

    // Everything visible, back to front.
    std::vector<Drawable> drawables() const;

    // Changes whenever a behaviour is added or an object holding one (or above one) is
    // destroyed: a watcher that reads the same number twice saw the same live behaviours
    // both times.
    std::uint64_t objectsRevision() const { return objectsRevision_; }

    // Called by nodes.
    void behaviourAdded(Behaviour& behaviour);
    void nodeDestroyed(const Node& node);

  private:
    void buildScene(const std::string& name);
    void runPendingStarts();
    // The taps, actions and scroll queued since the last frame.
    void deliverInput();

    Services services_;
    Camera camera_;
    Scheduler scheduler_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::unique_ptr<Node> root_;
    std::string pendingScene_;
    bool inFrame_ = false;
    bool building_ = false;
    std::vector<std::pair<Behaviour*, std::shared_ptr<bool>>> pendingStarts_;
    std::vector<Vec2> pendingTaps_;
    std::vector<SceneAction> pendingActions_;
    SceneActions actions_;
    float pendingScroll_ = 0;
    struct Hook {
        std::shared_ptr<bool> alive;
        std::function<void()> call;
    };
    std::vector<std::unique_ptr<Hook>> watchers_;
    std::shared_ptr<bool> scrollOwner_;
    std::function<void(float)> scrollHandler_;
    int pauseDepth_ = 0;
    bool anyDestroyed_ = false;
    std::uint64_t objectsRevision_ = 0;
    bool frameRequested_ = false;
    bool storeWriteFailed_ = false;
    bool storeNoticeTaken_ = false;
    std::function<void()> storeFailureListener_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace trevolo
