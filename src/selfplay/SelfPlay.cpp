#include "selfplay/SelfPlay.h"

#include <chrono>
#include <string>

#include "match/MgrGame.h"
#include "menus/BtnHome.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "scenes/PointsMatch.h"
#include "scenes/Scenes.h"
#include "selfplay/ScoreInvariants.h"
#include "selfplay/SeatLevels.h"

namespace trevolo {

namespace {

MgrGame* findManager(Engine& engine) {
    Node* node = engine.find("MgrGame");
    return node ? node->get<MgrGame>() : nullptr;
}

// Random taps at random times: on a random tappable object or a random screen point.
// Leaving for the menu would end the session, so the home button is left alone.
class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : random_(seed ^ 0x9E3779B97F4A7C15ull) {}

    double nextDelay() {
        // Mostly quick taps, now and then a pause, sometimes two taps in one frame.
        const int kind = random_.range(10);
        if (kind == 0)
            return 0;
        if (kind < 8)
            return (1 + random_.range(30)) / 60.0;
        return (30 + random_.range(300)) / 60.0;
    }

    void tap(HeadlessApp& app) {
        Engine& engine = app.engine();
        const Screen& screen = engine.screen();
        Vec2 pixel{float(random_.range(screen.width)), float(random_.range(screen.height))};
        if (random_.range(3) > 0) {
            std::vector<const Node*> targets;
            for (const Drawable& d : engine.drawables()) {
                if (!d.isText && d.node->tappable())
                    targets.push_back(d.node);
            }
            if (!targets.empty()) {
                const Vec3 p = targets[random_.range(int(targets.size()))]->worldPosition();
                pixel = engine.worldToScreen({p.x, p.y});
            }
        }
        // The tap reaches whatever lies on top at that point.
        const Node* hit = engine.hitTest(engine.screenToWorld(pixel));
        if (!hit || !isHome(*hit))
            app.tapAt(pixel);
    }

  private:
    static bool isHome(const Node& node) { return node.get<BtnHome>() != nullptr; }

    Random random_;
};

}  // namespace

SelfPlayResult runSelfPlay(const SelfPlayOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    HeadlessOptions headless;
    headless.seed = options.seed;
    headless.dataDir = options.dataDir;
    HeadlessApp app(headless);
    // The deal checker follows the match's events; nobody reads the log.
    app.log().keep = false;
    app.audio().keep = false;
    MgrDbFile::removeStaleTemporaries(app.files());
    app.prefs().setInt(prefkeys::kNumPlayer, options.players);
    const bool matches = options.matches > 0;
    if (matches)
        app.prefs().setInt(prefkeys::kPointsMatch, 1);
    registerScenes(app.engine(), SceneOptions{false, false});

    DealInvariants invariants(app.engine(), options.seed, options.maxTurns);
    ScoreInvariants scoreChecks(app.engine(), options.seed);
    int matchesEnded = 0;
    std::array<int, 4> matchWins{};
    std::array<int, kLevelCount> matchWinsByLevel{};
    std::uint64_t frames = 0;
    int reported = 0;
    const SeatLevels seatLevels(options.players, options.levels);
    MgrGame* levelled = nullptr;
    bool swapped = false;
    std::array<int, 4> winsSeen{};
    std::array<int, kLevelCount> winsByLevel{};
    // Each win goes to the level that played the winning seat in that deal; the levels move
    // between deals, while the summary shows.
    const auto countLevels = [&] {
        for (int seat = 0; seat < 4; ++seat) {
            if (invariants.wins()[seat] != winsSeen[seat])
                ++winsByLevel[std::size_t(seatLevels.levelOf(seat, swapped))];
        }
        winsSeen = invariants.wins();
        const bool half =
            matches ? matchesEnded >= options.matches / 2 : reported >= options.deals / 2;
        if (options.swap && !swapped && half) {
            swapped = true;
            seatLevels.apply(*levelled, swapped);
        }
    };
    app.afterFrame = [&] {
        ++frames;
        if (options.checkInvariants) {
            invariants.checkFrame();
            scoreChecks.checkFrame();
        } else
            invariants.countDeals();
        if (invariants.dealsEnded() != reported) {
            reported = invariants.dealsEnded();
            if (levelled)
                countLevels();
            if (options.onDeal)
                options.onDeal(reported);
        }
    };
    // A fresh game scene, as the run begins and after a deal that went on past the turn limit.
    const auto openGame = [&] {
        app.engine().loadScene(kGameScene);
        MgrGame* mgr = findManager(app.engine());
        if (!mgr)
            return;
        if (!options.monkey)
            mgr->setAutomatic(0, true);
        if (options.onFirstTurn) {
            mgr->events().subscribe([mgr, &options](const MatchEvent& e) {
                if (e.kind == MatchEvent::Kind::TurnStarted && e.first)
                    options.onFirstTurn(mgr->state());
            });
        }
        if (!options.levels.empty()) {
            levelled = mgr;
            seatLevels.apply(*mgr, swapped);
        }
        if (PointsMatch* points = PointsMatch::find(app.engine())) {
            // Told as the deal that ends the match is scored, before the levels may move.
            points->onMatchEnd = [&](int winner) {
                ++matchesEnded;
                ++matchWins[std::size_t(winner)];
                if (levelled)
                    ++matchWinsByLevel[std::size_t(seatLevels.levelOf(winner, swapped))];
                if (options.onMatch)
                    options.onMatch(matchesEnded);
            };
        }
    };
    openGame();

    Monkey monkey(options.seed);
    // A game with nothing left to run skips every frame, so the checks never see it stop.
    double lastProgress = 0;
    long lastTurns = -1;
    bool stopped = false;
    const auto more = [&] {
        return matches ? matchesEnded < options.matches : invariants.dealsEnded() < options.deals;
    };
    while (more() && !invariants.stuck() && app.engine().sceneName() == kGameScene) {
        if (options.monkey) {
            app.runSeconds(monkey.nextDelay());
            monkey.tap(app);
            app.runFrames(1);
        } else {
            app.runSeconds(5);
        }
        if (invariants.overTurnLimit()) {
            // Such a deal may never end: it is reported and the run goes on with a new one.
            invariants.cutDeal();
            // The fresh table plays a new match: the one cut short counts as played, unwon.
            if (matches) {
                ++matchesEnded;
                if (options.onMatch)
                    options.onMatch(matchesEnded);
            }
            reported = invariants.dealsEnded();
            if (levelled)
                countLevels();
            if (options.onDeal)
                options.onDeal(reported);
            openGame();
            lastTurns = invariants.turns();
        }
        const double now = HeadlessApp::timeOfFrame(app.engine().frame());
        if (invariants.turns() != lastTurns) {
            lastTurns = invariants.turns();
            lastProgress = now;
        } else if (now - lastProgress > DealInvariants::kMaxSecondsPerTurn) {
            stopped = true;
            break;
        }
    }

    SelfPlayResult result;
    result.deals = invariants.dealsEnded();
    result.wins = invariants.wins();
    result.emptyStock = invariants.emptyStockDeals();
    result.turns = invariants.turns();
    result.violations = invariants.failureCount();
    result.failures = invariants.failures();
    if (app.engine().sceneName() != kGameScene) {
        result.failures.push_back({options.seed, invariants.dealsStarted(), app.engine().frame(),
                                   "the game scene was left"});
        ++result.violations;
    }
    // Unchecked, the deal checker records nothing of its own when it finds the game stuck.
    if (stopped || (invariants.stuck() && !options.checkInvariants)) {
        result.failures.push_back({options.seed, invariants.dealsStarted(), app.engine().frame(),
                                   "the game stopped: no turn for a long time"});
        ++result.violations;
    }
    result.winsByLevel = winsByLevel;
    result.movesReplayed = invariants.replay().moves();
    result.humanMovesReplayed = invariants.replay().humanMoves();
    result.matches = matchesEnded;
    result.matchWins = matchWins;
    result.matchWinsByLevel = matchWinsByLevel;
    result.violations += scoreChecks.failureCount();
    result.failures.insert(result.failures.end(), scoreChecks.failures().begin(),
                           scoreChecks.failures().end());
    result.storeWriteFailed = app.engine().storeWriteFailed();
    result.frames = frames;
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace trevolo
