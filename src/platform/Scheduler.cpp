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
        if (!e.handle || e.cancelled || e.running || e.handle.done())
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
        if (e->owner == owner)
            e->cancelled = true;
    }
    if (!resuming_)
        sweep();
}

void Scheduler::cancelAll() {
    for (auto& e : entries_)
        e->cancelled = true;
    if (!resuming_)
        sweep();
}

void Scheduler::sweep() {
    // A frame still on the call stack (an outer sequence mid-resume) is freed later.
    for (auto& e : entries_) {
        if (!e->running && e->handle && (e->cancelled || e->handle.done())) {
            e->handle.destroy();
            e->handle = {};
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->handle; }),
        entries_.end());
}

double Scheduler::nextDueTime() const {
    double best = std::numeric_limits<double>::infinity();
    if (paused_)
        return best;
    for (const auto& e : entries_) {
        if (e->handle && !e->cancelled && e->waitsForTime && !e->handle.done())
            best = std::min(best, e->dueTime);
    }
    return best;
}

bool Scheduler::hasFrameWaiter() const {
    return !paused_ && std::any_of(entries_.begin(), entries_.end(), [](const auto& e) {
        return e->handle && !e->cancelled && !e->waitsForTime && !e->handle.done();
    });
}

}  // namespace trevolo
