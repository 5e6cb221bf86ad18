// One frame of the game scene in the middle of a four-player deal, headless: the cost of
// the engine's frame (taps, sequences, clean-up) plus collecting what a backend would draw.
#include <benchmark/benchmark.h>

#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"

namespace {

using namespace trevolo;

void BM_GameSceneFrameMidDeal(benchmark::State& state) {
    HeadlessApp app;
    app.prefs().setInt("numPlayer", 4);
    registerScenes(app.engine());
    app.engine().loadScene(kGameScene);
    // Cards are flying to the hands ten seconds in.
    app.runSeconds(10);
    Engine& engine = app.engine();
    std::size_t drawn = 0;
    for (auto _ : state) {
        engine.runFrame(HeadlessApp::timeOfFrame(engine.frame() + 1),
                        [&] { drawn = engine.drawables().size(); });
        benchmark::DoNotOptimize(drawn);
        // Stay mid-deal: start over when the deal has been dealt.
        if (engine.time() > 30) {
            state.PauseTiming();
            engine.loadScene(kGameScene);
            app.runSeconds(10);
            state.ResumeTiming();
        }
    }
    state.counters["drawables"] = double(drawn);
}
BENCHMARK(BM_GameSceneFrameMidDeal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
