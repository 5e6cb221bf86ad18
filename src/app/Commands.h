#pragma once
// The `trevolo` command's parts. Each adds its subcommand (or options) to the app and
// returns the exit status through the callback it installs.
#include <CLI/CLI.hpp>

#include "app/FrameRunner.h"

namespace trevolo {

// Bad input: one line on stderr, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void addRulesCommand(CLI::App& app, int& status);
// `--window` opens its window through openWindow; without one it is refused.
void addScriptCommand(CLI::App& app, int& status, ScriptWindowFactory openWindow = {});
void addSimCommand(CLI::App& app, int& status);
// Playing in a window: the options of the bare `trevolo`.
struct PlayOptions {
    int players = 0;  // 0: open the menu
    std::string size;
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
