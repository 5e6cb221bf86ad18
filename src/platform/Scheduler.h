#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Sequence.h"

namespace trevolo {

class Node;

struct SequenceEntry {
    Sequence::Handle handle;
    const Node* owner = nullptr;
    bool waitsForTime = false;
    double dueTime = 0;
    std::uint64_t suspendedAtFrame = 0;
    bool cancelled = false;
    bool running = false;
    bool finished = false;  // ran to its end; kept until it is off the call stack
    // Waits to be resumed: neither cancelled nor finished.
    bool live() const { return !cancelled && !finished; }
};

// Owns every running sequence and resumes the due ones once per frame, in start order.
class Scheduler {
  public:
    static constexpr double kTimeEpsilon = 1e-7;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the sequence at once up to its first wait.
    void start(const Node* owner, Sequence sequence);

    // The clock that sequences started from now on see.
    void setClock(std::uint64_t frame, double time) {
        frame_ = frame;
        if (!paused_)
            time_ = time;
    }
    // Resumes every sequence due at this frame and time.
    void resumeDue(std::uint64_t frame, double time);

    // While paused nothing resumes and the sequences' clock stands still; on resuming every
    // wait is pushed back by the time spent paused, so no sequence sees that time pass.
    void pause();
    void resume(double time);
    bool paused() const { return paused_; }

    // Sequences of the owner never resume again; their frames are freed when not running.
    void cancelOwner(const Node* owner);
    void cancelAll();

    // Earliest time a time-waiting sequence is due; +inf when none waits on time.
    double nextDueTime() const { return nextWake().dueTime; }
    // True when some sequence waits for the next frame.
    bool hasFrameWaiter() const { return nextWake().nextFrame; }
    // Both at once, for frame loops that ask before every frame.
    struct Wake {
        bool nextFrame = false;
        double dueTime = std::numeric_limits<double>::infinity();
    };
    Wake nextWake() const;
    // Whether some sequence falls due by the frame after `frame` of a clock running at
    // framesPerSecond, as Engine::nextNeededFrame compares waits with frames. Newest first:
    // a card's step, due in the next frame, is usually the latest sequence.
    bool dueByNextFrame(std::uint64_t frame, int framesPerSecond) const;
    std::size_t size() const { return entries_.size(); }

    // Used by the awaiters of the running sequence.
    static void suspendCurrentUntil(double dueTime);
    static void suspendCurrentForFrame();

  private:
    void run(SequenceEntry& entry);
    void sweep();

    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    bool resuming_ = false;
    bool paused_ = false;
    // Some entry may be cancelled or finished and not yet freed.
    bool anyToFree_ = false;
};

}  // namespace trevolo
