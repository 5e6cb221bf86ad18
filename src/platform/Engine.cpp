#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/Node.h"

namespace trevolo {

Engine::Engine(Services services) : services_(std::move(services)) {
    camera_.aspect = float(services_.screen.width) / float(services_.screen.height);
}

Engine::~Engine() {
    scheduler_.cancelAll();
    root_.reset();
}

std::string Engine::localDateTime() const {
    if (services_.localDateTime)
        return services_.localDateTime();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void Engine::registerScene(const std::string& name, SceneBuilder build) {
    scenes_[name] = std::move(build);
}

void Engine::loadScene(const std::string& name) {
    if (!scenes_.count(name))
        throw std::runtime_error("no scene named " + name);
    if (inFrame_) {
        pendingScene_ = name;
        return;
    }
    buildScene(name);
}

void Engine::buildScene(const std::string& name) {
    scheduler_.cancelAll();
    // A pause belongs to the scene it was made in.
    pauseDepth_ = 0;
    scheduler_.resume(time_);
    pendingScroll_ = 0;
    pendingStarts_.clear();
    actions_.clear();
    root_.reset();
    std::erase_if(watchers_, [](const auto& h) { return !*h->alive; });
    anyDestroyed_ = false;
    sceneName_ = name;
    root_ = std::make_unique<Node>(*this, nullptr, name);
    building_ = true;
    scenes_.at(name)(*this, *root_);
    building_ = false;
    runPendingStarts();
    // A scene built at the end of a frame has not been drawn yet.
    frameRequested_ = true;
}

void Engine::runPendingStarts() {
    // Starting one behaviour may add others; those start at once.
    auto starts = std::exchange(pendingStarts_, {});
    for (auto& [behaviour, alive] : starts) {
        if (*alive)
            behaviour->start();
    }
}

Node& Engine::createObject(const std::string& name) {
    if (!root_)
        throw std::runtime_error("no scene loaded");
    return root_->createChild(name);
}

Node* Engine::find(const std::string& name) const {
    return root_ ? root_->findChild(name) : nullptr;
}

void Engine::start(const Node& owner, Sequence sequence) {
    if (owner.destroyed())
        return;
    scheduler_.start(&owner, std::move(sequence));
    // Started between frames, it may have changed what is on screen.
    if (!inFrame_)
        frameRequested_ = true;
}

void Engine::behaviourAdded(Behaviour& behaviour) {
    ++objectsRevision_;
    if (building_) {
        pendingStarts_.emplace_back(&behaviour, behaviour.node().aliveFlag());
    } else {
        behaviour.start();
    }
}

void Engine::nodeDestroyed(const Node& node) {
    anyDestroyed_ = true;
    // A branch of plain nodes (a sprite, a label) leaves the live behaviours as they were.
    if (node.holdsBehaviours())
        ++objectsRevision_;
}

Vec2 Engine::screenToWorld(Vec2 pixel) const {
    const float unitsPerPixel = 2.0f * camera_.viewSize / float(services_.screen.height);
    return {(pixel.x - float(services_.screen.width) / 2.0f) * unitsPerPixel,
            (float(services_.screen.height) / 2.0f - pixel.y) * unitsPerPixel};
}

Vec2 Engine::worldToScreen(Vec2 world) const {
    const float pixelsPerUnit = float(services_.screen.height) / (2.0f * camera_.viewSize);
    return {float(services_.screen.width) / 2.0f + world.x * pixelsPerUnit,
            float(services_.screen.height) / 2.0f - world.y * pixelsPerUnit};
}

namespace {
void collect(const Node& node, std::vector<Drawable>& out) {
    if (node.destroyed())
        return;
    if (node.parent()) {
        const Vec3 p = node.worldPosition();
        if (const Sprite* s = node.sprite(); s && s->image.valid()) {
            out.push_back({&node, p, node.worldRotation(), node.worldScale(), s->drawOrder, false});
        }
        if (const TextLabel* l = node.label(); l && !l->text.empty()) {
            out.push_back({&node, p, node.worldRotation(), node.worldScale(), l->drawOrder, true});
        }
    }
    for (const auto& child : node.children())
        collect(*child, out);
}
}  // namespace

std::vector<Drawable> Engine::drawables() const {
    std::vector<Drawable> out;
    if (root_)
        collect(*root_, out);
    // Equal draw orders keep tree order, so later objects lie on top.
    std::stable_sort(out.begin(), out.end(), [](const Drawable& a, const Drawable& b) {
        return a.drawOrder < b.drawOrder;
    });
    return out;
}

Node* Engine::hitTest(Vec2 world) const {
    Node* best = nullptr;
    for (const Drawable& d : drawables()) {
        if (d.isText)
            continue;
        Node* node = const_cast<Node*>(d.node);
        if (node->tappable() && node->contains(world))
            best = node;
    }
    return best;
}

bool Engine::nextFrameBusy() const {
    return hasPendingTaps() || !pendingScene_.empty() || scheduler_.hasFrameWaiter();
}

std::uint64_t Engine::nextNeededFrame(int framesPerSecond) const {
    if (hasPendingTaps() || !pendingScene_.empty())
        return frame_ + 1;
    // The common answer first: the earliest wait decides only when none is due at once.
    if (scheduler_.dueByNextFrame(frame_, framesPerSecond))
        return frame_ + 1;
    const Scheduler::Wake wake = scheduler_.nextWake();
    if (wake.nextFrame)
        return frame_ + 1;
    const double due = wake.dueTime;
    if (!std::isfinite(due))
        return kNoFrame;
    // The first frame whose time reaches the wait, as the scheduler compares them; most
    // waits (a card's step) fall due at once.
    const double scaled = (due - Scheduler::kTimeEpsilon) * framesPerSecond;
    if (scaled <= double(frame_ + 1))
        return frame_ + 1;
    const double exact = std::ceil(scaled);
    if (exact >= double(kNoFrame))
        return kNoFrame;
    return std::max<std::uint64_t>(frame_ + 1, static_cast<std::uint64_t>(std::max(0.0, exact)));
}

void Engine::noteStoreWriteFailed() {
    if (storeWriteFailed_)
        return;
    storeWriteFailed_ = true;
    if (storeFailureListener_)
        storeFailureListener_();
}

bool Engine::takeStoreNotice() {
    if (!storeWriteFailed_ || storeNoticeTaken_)
        return false;
    storeNoticeTaken_ = true;
    return true;
}

void Engine::setScrollHandler(const Node& owner, std::function<void(float)> handler) {
    scrollOwner_ = owner.aliveFlag();
    scrollHandler_ = std::move(handler);
}

void Engine::pause() {
    if (pauseDepth_++ == 0)
        scheduler_.pause();
}

void Engine::resume() {
    if (pauseDepth_ == 0)
        return;
    if (--pauseDepth_ == 0)
        scheduler_.resume(time_);
}

void Engine::watchFrames(const Node& owner, std::function<void()> watcher) {
    watchers_.push_back(std::make_unique<Hook>(Hook{owner.aliveFlag(), std::move(watcher)}));
}

void Engine::deliverInput() {
    for (Vec2 pixel : std::exchange(pendingTaps_, {})) {
        if (Node* target = hitTest(screenToWorld(pixel)))
            target->tap();
    }
    for (SceneAction action : std::exchange(pendingActions_, {}))
        actions_.run(action);
    if (const float scroll = std::exchange(pendingScroll_, 0.0f); scroll != 0) {
        if (scrollOwner_ && *scrollOwner_ && scrollHandler_)
            scrollHandler_(scroll);
    }
}

void Engine::runFrame(double time, const std::function<void()>& draw) {
    frameRequested_ = false;
    ++frame_;
    time_ = time;
    inFrame_ = true;
    scheduler_.setClock(frame_, time_);
    if (hasPendingTaps())
        deliverInput();
    scheduler_.resumeDue(frame_, time_);
    // By index: a watcher may add another, and the running one stays where it is.
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        const Hook& watcher = *watchers_[i];
        if (*watcher.alive)
            watcher.call();
    }
    // A watcher ends only with its owner, and then something was destroyed.
    if (anyDestroyed_)
        std::erase_if(watchers_, [](const auto& h) { return !*h->alive; });
    if (draw)
        draw();
    if (anyDestroyed_ && root_) {
        anyDestroyed_ = false;
        root_->releaseDestroyedChildren();
    }
    inFrame_ = false;
    if (!pendingScene_.empty())
        buildScene(std::exchange(pendingScene_, {}));
}

}  // namespace trevolo
