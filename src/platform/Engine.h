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
    std::function<std::string()> localDateTime;  // "YYYY-MM-DD HH:MM:SS"; default: system clock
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

    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    // Frames in which nothing was due: the clock moves on to the last of them, nothing runs.
    void skipIdleFrames(std::uint64_t count, double timeOfLast) {
        frame_ += count;
        time_ = timeOfLast;
        scheduler_.setClock(frame_, time_);
    }
    bool hasPendingScene() const { return !pendingScene_.empty(); }

    // Idleness, for loops that run a frame only when it would change something. The next
    // frame is busy when a tap or a scene load is pending, a frame was asked for, or a
    // sequence waits for the next frame; otherwise only timed waits are left and nothing
    // happens, moves or sounds before nextDueTime().
    bool nextFrameBusy() const;
    // The earliest running time at which a timed wait falls due; +inf when none waits.
    double nextDueTime() const { return scheduler_.nextDueTime(); }
    // Whether a frame run at `time` would change anything.
    bool frameNeededAt(double time) const {
        return nextFrameBusy() || nextDueTime() <= time + Scheduler::kTimeEpsilon;
    }
    // On a clock of fixed-rate frames (frame n at n / framesPerSecond): the first frame
    // after frame() that is busy or reaches the earliest due wait; kNoFrame when none will.
    static constexpr std::uint64_t kNoFrame = UINT64_MAX;
    std::uint64_t nextNeededFrame(int framesPerSecond) const;
    // One frame is needed though nothing moves: the picture must be drawn again (a window
    // exposed or resized, a canvas cleared). Cleared by the next frame.
    void requestFrame() { frameRequested_ = true; }

    // A store could not write: a backend's stores call this (any number of times), and the
    // menu says once that statistics are not being saved.
    void noteStoreWriteFailed();
    bool storeWriteFailed() const { return storeWriteFailed_; }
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
    bool hasPendingTaps() const { return !pendingTaps_.empty(); }
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 world) const;
    // The topmost tappable object under a world point, or null.
    Node* hitTest(Vec2 world) const;

    // One frame at the given running time: taps, due sequences, drawing, then clean-up.
    void runFrame(double time, const std::function<void()>& draw = {});

    // Everything visible, back to front.
    std::vector<Drawable> drawables() const;

    // Called by nodes.
    void behaviourAdded(Behaviour& behaviour);
    void nodeDestroyed(const Node& node);

  private:
    void buildScene(const std::string& name);
    void runPendingStarts();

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
    bool anyDestroyed_ = false;
    bool frameRequested_ = false;
    bool storeWriteFailed_ = false;
    bool storeNoticeTaken_ = false;
    std::uint64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace trevolo
