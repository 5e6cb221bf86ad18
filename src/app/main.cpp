#include <iostream>

#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "app/WindowProgram.h"

// Every command and the window catch their own failures; what is left (running out of memory
// while setting up) may end the program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace trevolo;
    keepCommandLine(argc, argv);
    CLI::App app{"Trevolo: Italian rummy against the computer"};
    app.require_subcommand(0, 1);

    PlayOptions play;
    app.add_option("--players", play.players, "Open straight in a game of 2 or 4 players")
        ->check(wholeIn(2, 4))
        ->check(CLI::IsMember({2, 4}));
    // Checked after parsing, as the script command's is.
    std::string size;
    app.add_option("--size", size, "Window size, WxH");
    app.add_option("--data-dir", play.dataDir, "Folder for preferences and statistics");
    app.add_option("--seed", play.seed, "Fix the random source")->check(wholeIn(0, kMaxSeed));
    app.add_flag("--no-ads", play.noAds, "Never show advertisements");
    app.add_flag("--verbose", play.verbose, "Echo diagnostic lines on stderr");
    // For automation; not shown in the help.
    app.add_option("--screenshot", play.screenshot)->group("");
    // Checked after parsing: a hidden option's own errors would not name it.
    std::string after;
    app.add_option("--after", after)->group("");

    int status = 0;
    addRulesCommand(app, status);
    addScriptCommand(app, status, scriptWindowFactory());
    addSimCommand(app, status);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "trevolo: " << e.what() << "\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "trevolo: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "trevolo: " << e.what() << "\n";
        return 1;
    }
    if (app.get_subcommands().empty()) {
        if (!after.empty()) {
            std::string problem;
            const auto seconds = parseAmount(after, kMaxWaitSeconds, problem);
            if (!seconds) {
                std::cerr << "trevolo: --after " << quote(after) << ": " << problem << "\n";
                return 2;
            }
            play.after = *seconds;
        }
        try {
            if (app.count("--size") > 0)
                play.size = sizeOption(size);
        } catch (const UsageError& e) {
            std::cerr << "trevolo: " << e.what() << "\n";
            return 2;
        }
        return runPlay(play);
    }
    return status;
}
