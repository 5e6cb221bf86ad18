// The desktop front end under a real X display (run it with `xvfb-run -a`): the cost of a
// frame while four hands are dealt at 1920x1080, the time from start to the first frame
// shown, and the peak memory of a whole `trevolo` run through such a deal.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Scenes.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Preferences.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/HeapTuning.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

extern char** environ;

namespace trevolo {

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFramesPerSecond = 60;
// Four players: the first turn begins 33.7 s into the scene.
constexpr int kDealFrames = 34 * kFramesPerSecond;

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

// What runPlay builds, with the stores in memory and no vsync, so presenting shows the
// drawing's own cost.
struct Desktop {
    MemoryPreferences prefs;
    MemoryFileStore files;
    RecordingAudio audio;
    Random random{7};
    Log log;
    sdl::SdlWindow window{{kWidth, kHeight, false, false}};
    std::unique_ptr<Engine> engine;
    sdl::TextureCache textures{window.renderer(), sdl::assetFolder()};
    sdl::TextCache texts{window.renderer()};
    sdl::SceneRenderer renderer{window.renderer(), textures, texts};

    Desktop() {
        if (window.offscreen())
            throw std::runtime_error("no X display; run under xvfb-run -a");
        log.keep = false;
        Services services;
        services.prefs = &prefs;
        services.files = &files;
        services.audio = &audio;
        services.random = &random;
        services.log = &log;
        services.screen = window.drawableSize();
        engine = std::make_unique<Engine>(services);
        registerScenes(*engine);
    }

    // Returns the main thread's CPU seconds spent before presenting.
    double frame() {
        const double start = seconds(CLOCK_THREAD_CPUTIME_ID);
        sdl::handleEvents(*engine, window);
        engine->runFrame(double(engine->frame() + 1) / kFramesPerSecond,
                         [this] { renderer.draw(*engine); });
        const double drawn = seconds(CLOCK_THREAD_CPUTIME_ID) - start;
        SDL_RenderPresent(window.renderer());
        return drawn;
    }
};

// One frame per iteration through the whole deal. Reported, each as median and 99th
// percentile: the main thread's CPU time up to presenting (events, game, draw calls) and
// with it, the CPU time of every thread (a software renderer rasterises on its own
// threads), and the wall time.
void BM_FourPlayerDealFrame(benchmark::State& state) {
    sdl::keepBigBlocksMapped();
    std::unique_ptr<Desktop> desktop;
    try {
        desktop = std::make_unique<Desktop>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    desktop->prefs.setInt("numPlayer", 4);
    desktop->engine->loadScene(kGameScene);
    std::vector<double> drawn, thread, process, wall;
    for (auto _ : state) {
        const double t0 = seconds(CLOCK_THREAD_CPUTIME_ID);
        const double p0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double w0 = seconds(CLOCK_MONOTONIC);
        drawn.push_back(desktop->frame());
        thread.push_back(seconds(CLOCK_THREAD_CPUTIME_ID) - t0);
        process.push_back(seconds(CLOCK_PROCESS_CPUTIME_ID) - p0);
        wall.push_back(seconds(CLOCK_MONOTONIC) - w0);
    }
    state.counters["draw_cpu_median_ms"] = percentile(drawn, 0.5) * 1e3;
    state.counters["draw_cpu_p99_ms"] = percentile(drawn, 0.99) * 1e3;
    state.counters["cpu_median_ms"] = percentile(thread, 0.5) * 1e3;
    state.counters["cpu_p99_ms"] = percentile(thread, 0.99) * 1e3;
    state.counters["all_threads_median_ms"] = percentile(process, 0.5) * 1e3;
    state.counters["all_threads_p99_ms"] = percentile(process, 0.99) * 1e3;
    state.counters["wall_median_ms"] = percentile(wall, 0.5) * 1e3;
    state.counters["wall_p99_ms"] = percentile(wall, 0.99) * 1e3;
}
BENCHMARK(BM_FourPlayerDealFrame)->Iterations(kDealFrames)->Unit(benchmark::kMillisecond);

// From nothing to the menu's first frame on screen: SDL and the window, the caches, the
// engine, the scene and one drawn, presented frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    sdl::keepBigBlocksMapped();
    for (auto _ : state) {
        try {
            Desktop desktop;
            desktop.engine->loadScene(kMenuScene);
            desktop.frame();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak resident memory of `trevolo --players 4` through its first deal, as the system
// counts it for the child process.
void BM_PeakMemoryOfFourPlayerDeal(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("trevolo-bench-" + std::to_string(getpid()));
    long peakKb = 0;
    for (auto _ : state) {
        std::vector<std::string> args = {TREVOLO_EXE,  "--players",  "4",  "--size",
                                         "1920x1080",  "--after",    "34", "--no-ads",
                                         "--data-dir", data.string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, TREVOLO_EXE, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start trevolo");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("trevolo failed (no X display? run under xvfb-run -a)");
            return;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    std::filesystem::remove_all(data);
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfFourPlayerDeal)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

}  // namespace trevolo

BENCHMARK_MAIN();
