#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "app/SelfPlay.h"

namespace trevolo {

namespace {

struct SimOptions {
    int players = 2;
    int deals = 10;
    long long seed = 1;
    bool monkey = false;
};

void drawProgress(int done, int total) {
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
    sim->add_option("--players", options->players, "2 or 4")->check(CLI::IsMember({2, 4}));
    sim->add_option("--deals", options->deals, "Deals to play")->check(CLI::Range(1, 10000000));
    sim->add_option("--seed", options->seed, "Seed of the random source")
        ->check(CLI::NonNegativeNumber);
    sim->add_flag("--monkey", options->monkey, "Leave the human seat to random taps");
    sim->callback([options, &status] {
        SelfPlayOptions play;
        play.players = options->players;
        play.deals = options->deals;
        play.seed = static_cast<std::uint64_t>(options->seed);
        play.monkey = options->monkey;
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
