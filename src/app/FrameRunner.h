#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace trevolo {

// How a scripted session's frames run and its taps arrive: headless on virtual time, or
// drawn in a window. Either way frame k runs at time k/60, so every sequence sees the
// same frames.
class FrameRunner {
  public:
    virtual ~FrameRunner() = default;
    virtual void runFrames(std::uint64_t count) = 0;
    // A tap at a screen pixel, delivered by the next frame.
    virtual void tapAt(Vec2 pixel) = 0;
    // The script has ended. Throws std::runtime_error when its last work fails.
    virtual void finish() {}
};

struct ScriptWindowOptions {
    Screen size{1920, 1080};
    double speed = 1;        // times real time; 0: as fast as frames can be drawn
    std::string screenshot;  // saved when the script ends; empty: none
};

// Opens a window that draws the engine's frames; empty in builds without a window.
using ScriptWindowFactory =
    std::function<std::unique_ptr<FrameRunner>(Engine&, const ScriptWindowOptions&)>;

}  // namespace trevolo
