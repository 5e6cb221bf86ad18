#pragma once
// `trevolo script`: a headless game driven by a script of taps and waits on virtual time.
//
//   deck C1 ... C108     the next shuffle yields exactly this order (top first)
//   wait S               run frames for S seconds of virtual time
//   tap stock | tap discard | tap table
//   tap hand I           the human hand's card I in screen order
//   tap column K [I]     card I (default 0) of table column K
//   tap button NAME      play, 2pl, 4pl, home, sort, sound; rules, hint, stats, fast,
//                        language, close, stats-reset, stats-yes, stats-no, stats-close
//   tap at X Y           a tap at screen pixel (X, Y)
//   scroll P             a drag or wheel turn of P screen pixels (positive: content up)
//   dump                 the state as one JSON line
//
// `#` starts a comment. Every tap is delivered in one frame that runs at once. Lines
// before the first wait, tap or dump come before the game scene starts (time 0).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/FrameRunner.h"
#include "platform/Screen.h"

namespace trevolo {

struct ScriptOptions {
    std::uint64_t seed = 1;
    int players = 2;
    Screen screen{1920, 1080};
    std::string dataDir;  // empty: everything in memory
    bool menu = false;    // opens in the menu instead of the game scene
    // Set: the frames are drawn in the window it opens, taps arrive as mouse events.
    ScriptWindowFactory window;
    ScriptWindowOptions windowOptions;
};

// Runs the script and returns one object per dump, each handed to onDump as it is made.
// A bad line throws UsageError naming the line; a window that cannot open or is closed
// throws std::runtime_error.
std::vector<nlohmann::json> runScript(
    std::istream& script, const ScriptOptions& options,
    const std::function<void(const nlohmann::json&)>& onDump = {});

}  // namespace trevolo
