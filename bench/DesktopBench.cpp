// The desktop front end under a real X display (the `bench` target runs it under Xvfb):
// the CPU a whole `trevolo` process spends each second in the menu at rest, at the human's
// turn at rest, while four hands are dealt, over a full table and over the summary panels
// (drawing and presenting included), at two window sizes, with the peak memory of each run;
// the cost of one frame while four hands are dealt; the time from start to the first frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
#include "resources/GameCatalog.h"
#include "scenes/Scenes.h"

extern char** environ;

namespace trevolo {

namespace {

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
    sdl::SdlWindow window;
    std::unique_ptr<Engine> engine;
    sdl::TextureCache textures{window.renderer(), sdl::assetFolder(), gameCatalog()};
    sdl::TextCache texts{window.renderer()};
    sdl::SceneRenderer renderer{window.renderer(), textures, texts};

    explicit Desktop(int width = 1920, int height = 1080) : window({width, height, false, false}) {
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
        desktop = std::make_unique<Desktop>(int(state.range(0)), int(state.range(1)));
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
BENCHMARK(BM_FourPlayerDealFrame)
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->ArgNames({"w", "h"})
    ->Iterations(kDealFrames)
    ->Unit(benchmark::kMillisecond);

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

// CPU seconds (user and system, every thread) a process has spent so far; -1 when gone.
double processCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold blanks, in brackets.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int n = 3; fields >> field; ++n) {
        if (n == 14)
            utime = std::stoull(field);
        if (n == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The peak resident memory of a running process so far, in KiB; 0 when gone.
long highWaterKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

struct ChildRun {
    double cpuPercent = -1;  // of one core, between the two sample times
    double peakMb = 0;
    bool ok = false;
};

// Runs `trevolo` with the arguments and measures its CPU between two moments after start.
ChildRun runTrevolo(std::vector<std::string> args, double sampleFrom, double sampleTo) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("trevolo-bench-" + std::to_string(getpid()));
    args.insert(args.begin(), TREVOLO_EXE);
    args.insert(args.end(), {"--data-dir", data.string()});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ChildRun run;
    pid_t pid = 0;
    // Its dumps and the sound system's complaints would bury the results.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, TREVOLO_EXE, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    auto sleepUntil = [&](double seconds) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
    };
    sleepUntil(sampleFrom);
    const double cpuFrom = processCpuSeconds(pid);
    sleepUntil(sampleTo);
    const double cpuTo = processCpuSeconds(pid);
    // The child's own high-water mark, read until it ends: the rusage of a spawned child
    // also counts the memory of the parent it was cloned from.
    long peakKb = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peakKb = std::max(peakKb, highWaterKb(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::filesystem::remove_all(data);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && cpuFrom >= 0 && cpuTo >= 0;
    run.cpuPercent = 100.0 * (cpuTo - cpuFrom) / (sampleTo - sampleFrom);
    run.peakMb = double(peakKb) / 1024.0;
    return run;
}

std::string sizeArg(const benchmark::State& state) {
    return std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
}

void report(benchmark::State& state, const ChildRun& run) {
    if (!run.ok) {
        state.SkipWithError("trevolo failed (no X display? run it through the bench target)");
        return;
    }
    state.counters["cpu_percent"] = run.cpuPercent;
    state.counters["peak_MB"] = run.peakMb;
}

// Each run: the arguments, then when to sample (seconds after start) and when it quits.
struct Scenario {
    std::vector<std::string> args;
    double from, to, quitAfter;
};

void runScenario(benchmark::State& state, const Scenario& s, bool script) {
    ChildRun run;
    for (auto _ : state) {
        std::vector<std::string> args = s.args;
        args.insert(args.end(), {"--size", sizeArg(state)});
        if (!script)
            args.insert(args.end(), {"--no-ads", "--after", std::to_string(s.quitAfter)});
        run = runTrevolo(args, s.from, s.to);
    }
    report(state, run);
}

// The menu with nothing moving.
void BM_MenuAtRest(benchmark::State& state) {
    runScenario(state, {{}, 2, 7, 7.5}, false);
}
// Two players: the human's turn begins 18 s in; then nothing moves until a tap.
void BM_HumanTurnAtRest(benchmark::State& state) {
    runScenario(state, {{"--players", "2"}, 21, 27, 27.5}, false);
}
// Four players: cards fly to the hands for the first 33 s; the peak is the whole deal's.
void BM_FourHandsBeingDealt(benchmark::State& state) {
    runScenario(state, {{"--players", "4"}, 8, 16, 34}, false);
}
// Scripted in a window at real speed, every frame drawn: four sets on the table, at rest.
void BM_FullTable(benchmark::State& state) {
    runScenario(state,
                {{"script", TREVOLO_BENCH_SCRIPTS_DIR "/full-table.script", "--window"}, 23, 31, 0},
                true);
}
// A whole deal to its end: the record panels, then the statistics panel, every frame drawn.
void BM_WholeDealToSummary(benchmark::State& state) {
    runScenario(
        state,
        {{"script", TREVOLO_DESKTOP_SCRIPTS_DIR "/summary.script", "--window"}, 24.5, 30.5, 0},
        true);
}

void windowSizes(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({1280, 720})->ArgNames({"w", "h"});
    b->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}
BENCHMARK(BM_MenuAtRest)->Apply(windowSizes);
BENCHMARK(BM_HumanTurnAtRest)->Apply(windowSizes);
BENCHMARK(BM_FourHandsBeingDealt)->Apply(windowSizes);
BENCHMARK(BM_FullTable)->Apply(windowSizes);
BENCHMARK(BM_WholeDealToSummary)->Apply(windowSizes);

}  // namespace

}  // namespace trevolo

BENCHMARK_MAIN();
