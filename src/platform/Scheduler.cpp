#include "platform/Scheduler.h"

#include <algorithm>

namespace trevolo {

namespace {
// The sequence being resumed, and the scheduler's clock as that sequence sees it.
SequenceEntry* gCurrent = nullptr;
std::uint64_t gFrame = 0;
double gTime = 0;
}  // namespace

void WaitSeconds::await_suspend(coro::coroutine_handle<>) const {
    Scheduler::suspendCurrentUntil(gTime + seconds);
}

void NextFrame::await_suspend(coro::coroutine_handle<>) const {
    Scheduler::suspendCurrentForFrame();
}

void Scheduler::suspendCurrentUntil(double dueTime) {
    gCurrent->waitsForTime = true;
    gCurrent->dueTime = dueTime;
    gCurrent->suspendedAtFrame = gFrame;
}

void Scheduler::suspendCurrentForFrame() {
    gCurrent->waitsForTime = false;
    gCurrent->suspendedAtFrame = gFrame;
}

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e->handle)
            e->handle.destroy();
    }
}

void Scheduler::start(const Node* owner, Sequence sequence) {
    auto entry = std::make_unique<SequenceEntry>();
    entry->handle = sequence.release();
    entry->owner = owner;
    SequenceEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    run(*raw);
    if (!resuming_)
        sweep();
}

void Scheduler::run(SequenceEntry& entry) {
    SequenceEntry* previous = gCurrent;
    std::uint64_t previousFrame = gFrame;
    double previousTime = gTime;
    gCurrent = &entry;
    gFrame = frame_;
    gTime = time_;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done()) {
        entry.finished = true;
        anyToFree_ = true;
    }
    gCurrent = previous;
    gFrame = previousFrame;
    gTime = previousTime;
}

void Scheduler::pause() {
    paused_ = true;
}

void Scheduler::resume(double time) {
    if (!paused_)
        return;
    paused_ = false;
    const double gap = time - time_;
    for (auto& e : entries_) {
        if (e->waitsForTime)
            e->dueTime += gap;
    }
    time_ = time;
}

void Scheduler::resumeDue(std::uint64_t frame, double time) {
    frame_ = frame;
    if (paused_)
        return;
    time_ = time;
    resuming_ = true;
    // Sequences started during this frame have already run to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceEntry& e = *entries_[i];
        if (!e.live() || e.running)
            continue;
        if (e.suspendedAtFrame >= frame)
            continue;
        if (e.waitsForTime && e.dueTime > time + kTimeEpsilon)
            continue;
        run(e);
    }
    resuming_ = false;
    sweep();
}

void Scheduler::cancelOwner(const Node* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) {
            e->cancelled = true;
            anyToFree_ = true;
        }
    }
    if (!resuming_)
        sweep();
}

void Scheduler::cancelAll() {
    for (auto& e : entries_)
        e->cancelled = true;
    anyToFree_ = !entries_.empty();
    if (!resuming_)
        sweep();
}

void Scheduler::sweep() {
    if (!anyToFree_)
        return;
    anyToFree_ = false;
    // A frame still on the call stack (an outer sequence mid-resume) is freed later.
    for (auto& e : entries_) {
        if (e->live())
            continue;
        if (e->running) {
            anyToFree_ = true;
            continue;
        }
        e->handle.destroy();
        e->handle = {};
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->handle; }),
        entries_.end());
}

bool Scheduler::dueByNextFrame(std::uint64_t frame, int framesPerSecond) const {
    if (paused_)
        return false;
    const double next = double(frame + 1);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const SequenceEntry& e = **it;
        if (!e.live())
            continue;
        if (!e.waitsForTime || (e.dueTime - kTimeEpsilon) * framesPerSecond <= next)
            return true;
    }
    return false;
}

Scheduler::Wake Scheduler::nextWake() const {
    Wake wake;
    if (paused_)
        return wake;
    for (const auto& e : entries_) {
        if (!e->live())
            continue;
        if (e->waitsForTime)
            wake.dueTime = std::min(wake.dueTime, e->dueTime);
        else
            wake.nextFrame = true;
    }
    return wake;
}

}  // namespace trevolo
