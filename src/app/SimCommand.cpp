#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "selfplay/SelfPlay.h"

namespace trevolo {

namespace {

struct SimOptions {
    int players = 2;
    int deals = 10;
    std::uint64_t seed = 1;
    bool monkey = false;
    bool noCheck = false;
    std::string dataDir;
};

void drawProgress(int done, int total) {
    // At most about a thousand redraws, however long the run.
    const int step = total / 1000 + 1;
    if (done % step != 0 && done != total)
        return;
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
              << done << "/" << total << " deals" << (done >= total ? "\n" : "") << std::flush;
}

nlohmann::json summary(const SimOptions& options, const SelfPlayResult& result) {
    nlohmann::json failures = nlohmann::json::array();
    for (const InvariantFailure& f : result.failures)
        failures.push_back(
            {{"seed", f.seed}, {"deal", f.deal}, {"frame", f.frame}, {"what", f.what}});
    return {{"players", options.players},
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
}

}  // namespace

void addSimCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim = app.add_subcommand("sim", "Self-play on virtual time, checking every frame");
    sim->add_option("--players", options->players, "2 or 4")
        ->check(wholeIn(2, 4))
        ->check(CLI::IsMember({2, 4}));
    sim->add_option("--deals", options->deals, "Deals to play")->check(wholeIn(1, 10000000));
    sim->add_option("--seed", options->seed, "Seed of the random source")
        ->check(wholeIn(0, kMaxSeed));
    sim->add_flag("--monkey", options->monkey, "Leave the human seat to random taps");
    sim->add_flag("--no-check", options->noCheck,
                  "Play the same deals without checking the rules after every frame");
    sim->add_option("--data-dir", options->dataDir,
                    "Keep preferences and statistics in this folder, not in memory");
    sim->callback([options, &status] {
        SelfPlayOptions play;
        play.players = options->players;
        play.deals = options->deals;
        play.seed = options->seed;
        play.monkey = options->monkey;
        play.checkInvariants = !options->noCheck;
        play.dataDir = options->dataDir;
        play.onDeal = [total = options->deals](int done) { drawProgress(done, total); };
        drawProgress(0, options->deals);
        const SelfPlayResult result = runSelfPlay(play);
        if (result.deals < options->deals)
            std::cerr << "\n";
        std::cout << summary(*options, result).dump() << "\n";
        status = result.violations == 0 && result.deals == options->deals ? 0 : 1;
    });
}

}  // namespace trevolo
