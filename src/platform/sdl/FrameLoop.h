#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace trevolo::sdl {

struct LoopOptions {
    std::string screenshotFile;  // saved on the last frame, when quitAfter ends the run
    double quitAfter = -1;       // seconds of running time; below 0: until the window closes
    // At the end, one line on stderr: frames, the median and 99th percentile of the time
    // spent on each frame (events, game, drawing; not the wait for vsync), and how long
    // after `startedAt` (SDL performance counter) the first frame was shown.
    bool reportTiming = false;
    Uint64 startedAt = 0;
};

// Fits the camera to a drawable size so what the scene frames stays whole in view; the
// layout chosen when the scene started stays as it is.
void fitCamera(Engine& engine, Screen drawable);

// What one window event means for the loop beyond taps and camera fits.
enum class EventOutcome { None, Quit, Minimised, Restored };
// Turns one event into a tap, a camera fit, a requested frame or a key's command (Ctrl+Q
// quits).
EventOutcome handleEvent(Engine& engine, SdlWindow& window, const SDL_Event& event);

// Turns pending window events into taps, camera fits and the keys' commands; false when
// the window closes or Ctrl+Q asks to quit.
bool handleEvents(Engine& engine, SdlWindow& window);

// Runs frames on the real clock: events become taps, the window's size refits the camera,
// each frame is drawn and presented with vsync. A frame runs only when it would change
// something: otherwise the loop sleeps until the next event or the next due wait. While
// the window is minimised the running time stands still. Returns the exit status.
int runFrameLoop(Engine& engine, SdlWindow& window, SceneRenderer& renderer,
                 const LoopOptions& options);

}  // namespace trevolo::sdl
