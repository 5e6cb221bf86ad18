#pragma once
// The `trevolo` command's parts. Each adds its subcommand (or options) to the app and
// returns the exit status through the callback it installs.
#include <CLI/CLI.hpp>
#include <optional>

#include "app/FrameRunner.h"
#include "app/NumberArgs.h"

namespace trevolo {

void addRulesCommand(CLI::App& app, int& status);
// `--window` opens its window through openWindow; without one it is refused.
void addScriptCommand(CLI::App& app, int& status, ScriptWindowFactory openWindow = {});
void addSimCommand(CLI::App& app, int& status);
// Playing in a window: the options of the bare `trevolo`.
struct PlayOptions {
    int players = 0;             // 0: open the menu
    std::optional<Screen> size;  // none: a size that suits the display
    std::string dataDir;
    long long seed = -1;
    bool noAds = false;
    bool verbose = false;
    std::string screenshot;  // hidden: save the window as PNG when `after` ends the run
    double after = -1;       // hidden: seconds to run before exiting; below 0 until closed
};
int runPlay(const PlayOptions& options);
// The window that `trevolo script --window` plays in; empty without the desktop front end.
ScriptWindowFactory scriptWindowFactory();

}  // namespace trevolo
