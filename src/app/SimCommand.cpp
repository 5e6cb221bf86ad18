#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "computer/EspertoPolicy.h"
#include "computer/Levels.h"
#include "selfplay/SelfPlay.h"

namespace trevolo {

namespace {

struct SimOptions {
    int players = 2;
    int deals = 10;
    int matches = 0;
    std::uint64_t seed = 1;
    bool monkey = false;
    bool noCheck = false;
    std::string dataDir;
    std::string levels;
    bool swap = false;
    bool decisionTimes = false;
};

// "normale,esperto,...": one level a seat; none and a reason when the list is wrong.
std::optional<std::vector<Level>> parseLevels(const std::string& text, int players,
                                              std::string& problem) {
    std::vector<Level> levels;
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        const std::optional<Level> level = parseLevel(name);
        if (!level) {
            problem = quote(name) + ": not a level (" + levelNamesText() + ")";
            return std::nullopt;
        }
        levels.push_back(*level);
    }
    if (!text.empty() && text.back() == ',') {
        problem = quote(text) + ": a level is missing after the last comma";
        return std::nullopt;
    }
    if (int(levels.size()) != players) {
        problem = quote(text) + ": " + std::to_string(levels.size()) + " levels for " +
                  std::to_string(players) + " players";
        return std::nullopt;
    }
    return levels;
}

// Percentiles of the Esperto's decision times, on stderr.
void printDecisionTimes() {
    std::vector<double> t = esperto::decisionMicros();
    if (t.empty())
        return;
    std::sort(t.begin(), t.end());
    const auto at = [&t](double q) {
        return t[std::min(t.size() - 1, std::size_t(q * double(t.size())))];
    };
    char line[200];
    std::snprintf(line, sizeof line,
                  "decisions %zu, CPU microseconds: p50 %.0f p90 %.0f p99 %.0f p99.9 %.0f max %.0f",
                  t.size(), at(0.5), at(0.9), at(0.99), at(0.999), t.back());
    std::cerr << line << "\n";
}

void drawProgress(int done, int total, const char* what) {
    // At most about a thousand redraws, however long the run.
    const int step = total / 1000 + 1;
    if (done % step != 0 && done != total)
        return;
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
              << done << "/" << total << " " << what << (done >= total ? "\n" : "") << std::flush;
}

// Why a data folder takes no files, as the system says it, or nothing when it cannot tell.
std::string unwritableReason(const std::string& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(dataDir) / "data", error);
    return error ? " (" + error.message() + ")" : std::string();
}

nlohmann::json summary(const SimOptions& options, const SelfPlayResult& result) {
    nlohmann::json failures = nlohmann::json::array();
    for (const InvariantFailure& f : result.failures)
        failures.push_back(
            {{"seed", f.seed}, {"deal", f.deal}, {"frame", f.frame}, {"what", f.what}});
    nlohmann::json out = {{"players", options.players},
                          {"seed", options.seed},
                          {"monkey", options.monkey},
                          {"deals", result.deals},
                          {"wins", result.wins},
                          {"emptyStock", result.emptyStock},
                          {"turns", result.turns},
                          {"violations", result.violations},
                          {"failures", failures},
                          {"frames", result.frames},
                          {"wallSeconds", result.wallSeconds}};
    // The first two levels always, as summaries have always had them; a later one when it
    // plays.
    const auto byLevel = [&options](const std::array<int, kLevelCount>& counts) {
        nlohmann::json levels = nlohmann::json::object();
        for (int i = 0; i < kLevelCount; ++i) {
            const std::string name(kLevelNames[std::size_t(i)].name);
            if (i < 2 || options.levels.find(name) != std::string::npos)
                levels[name] = counts[std::size_t(i)];
        }
        return levels;
    };
    if (!options.levels.empty())
        out["winsByLevel"] = byLevel(result.winsByLevel);
    if (options.matches > 0) {
        out["matches"] = result.matches;
        out["matchWins"] = result.matchWins;
        if (!options.levels.empty())
            out["matchWinsByLevel"] = byLevel(result.matchWinsByLevel);
    }
    return out;
}

}  // namespace

void addSimCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim = app.add_subcommand("sim", "Self-play on virtual time, checking every frame");
    sim->add_option("--players", options->players, "2 or 4")
        ->check(wholeIn(2, 4))
        ->check(CLI::IsMember({2, 4}));
    CLI::Option* deals =
        sim->add_option("--deals", options->deals, "Deals to play")->check(wholeIn(1, 10000000));
    sim->add_option("--matches", options->matches, "Whole points matches to play, to 101")
        ->check(wholeIn(1, 1000000))
        ->excludes(deals);
    sim->add_option("--seed", options->seed, "Seed of the random source")
        ->check(wholeIn(0, kMaxSeed));
    sim->add_flag("--monkey", options->monkey, "Leave the human seat to random taps");
    sim->add_flag("--no-check", options->noCheck,
                  "Play the same deals without checking the rules after every frame");
    sim->add_option("--data-dir", options->dataDir,
                    "Keep preferences and statistics in this folder, not in memory");
    CLI::Option* levels =
        sim->add_option("--levels", options->levels,
                        "The computer level of each seat in seat order: " + levelNamesText() +
                            ", comma-separated, one per player");
    sim->add_flag("--swap", options->swap, "Move the levels half the table round halfway");
    sim->add_flag("--decision-times", options->decisionTimes,
                  "Print percentiles of the Esperto's decision times on stderr");
    sim->callback([options, levels, &status] {
        SelfPlayOptions play;
        const bool levelsGiven = levels->count() > 0;
        if (levelsGiven || options->swap) {
            std::string problem = "is missing: --swap needs it";
            const auto parsed = !levelsGiven
                                    ? std::nullopt
                                    : parseLevels(options->levels, options->players, problem);
            if (!parsed)
                throw UsageError("--levels " + problem);
            play.levels = *parsed;
            play.swap = options->swap;
        }
        esperto::recordDecisionTimes(options->decisionTimes);
        play.players = options->players;
        play.deals = options->deals;
        play.seed = options->seed;
        play.monkey = options->monkey;
        play.checkInvariants = !options->noCheck;
        play.dataDir = options->dataDir;
        play.matches = options->matches;
        const bool matches = options->matches > 0;
        if (matches)
            play.onMatch = [total = options->matches](int done) {
                drawProgress(done, total, "matches");
            };
        else
            play.onDeal = [total = options->deals](int done) {
                drawProgress(done, total, "deals");
            };
        drawProgress(0, matches ? options->matches : options->deals, matches ? "matches" : "deals");
        const SelfPlayResult result = runSelfPlay(play);
        const bool complete =
            matches ? result.matches == options->matches : result.deals == options->deals;
        if (!complete)
            std::cerr << "\n";
        if (result.storeWriteFailed)
            std::cerr << "trevolo: --data-dir " << quote(options->dataDir) << " cannot be written"
                      << unwritableReason(options->dataDir)
                      << "; this run's statistics and preferences were kept in memory\n";
        std::cout << summary(*options, result).dump() << "\n";
        if (options->decisionTimes)
            printDecisionTimes();
        status = result.violations == 0 && complete ? 0 : 1;
    });
}

}  // namespace trevolo
