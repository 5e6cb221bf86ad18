#include "platform/headless/HeadlessApp.h"

#include <cmath>

namespace trevolo {

HeadlessApp::HeadlessApp(const HeadlessOptions& options) : random_(options.seed) {
    if (options.dataDir.empty()) {
        files_ = std::make_unique<MemoryFileStore>();
        prefs_ = std::make_unique<MemoryPreferences>();
    } else {
        files_ = std::make_unique<DiskFileStore>(FileStore::join(options.dataDir, "data"));
        prefs_ = std::make_unique<FilePreferences>(*files_,
                                                   FileStore::join(options.dataDir, "prefs.json"));
    }
    Services services;
    services.prefs = prefs_.get();
    services.files = files_.get();
    services.audio = &audio_;
    services.random = &random_;
    services.log = &log_;
    services.ads = options.ads;
    services.screen = options.screen;
    services.quit = options.quit;
    services.localDateTime = [this] {
        // Virtual time from a fixed day, so runs replay exactly.
        const auto seconds = static_cast<long>(engine_->time());
        char text[32];
        std::snprintf(text, sizeof text, "2026-01-01 %02ld:%02ld:%02ld", (seconds / 3600) % 24,
                      (seconds / 60) % 60, seconds % 60);
        return std::string(text);
    };
    engine_ = std::make_unique<Engine>(std::move(services));
}

void HeadlessApp::runSeconds(double seconds) {
    const auto frames = static_cast<std::uint64_t>(std::llround(seconds * kFramesPerSecond));
    runUntilFrame(engine_->frame() + frames, true);
}

void HeadlessApp::runFrames(std::uint64_t count) {
    runUntilFrame(engine_->frame() + count, true);
}

void HeadlessApp::runUntilFrame(std::uint64_t lastFrame, bool skipIdle) {
    Engine& e = *engine_;
    while (e.frame() < lastFrame) {
        if (skipIdle && !e.hasPendingTaps() && !e.hasPendingScene() &&
            !e.scheduler().hasFrameWaiter()) {
            // The first frame whose time reaches the earliest due wait.
            const double due = e.scheduler().nextDueTime();
            std::uint64_t target = lastFrame;
            if (std::isfinite(due)) {
                const double exact = (due - Scheduler::kTimeEpsilon) * kFramesPerSecond;
                target = std::min<std::uint64_t>(
                    lastFrame, std::max<std::uint64_t>(
                                   e.frame() + 1, static_cast<std::uint64_t>(std::ceil(exact))));
            }
            if (target > e.frame() + 1)
                e.skipIdleFrames(target - 1 - e.frame(), timeOfFrame(target - 1));
            if (!std::isfinite(due) && target == lastFrame) {
                e.skipIdleFrames(1, timeOfFrame(e.frame() + 1));
                continue;
            }
        }
        e.runFrame(timeOfFrame(e.frame() + 1));
        if (afterFrame)
            afterFrame();
    }
}

}  // namespace trevolo
