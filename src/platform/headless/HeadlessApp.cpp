#include "platform/headless/HeadlessApp.h"

#include <algorithm>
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
    runUntilFrame(engine_->frame() + frames);
}

void HeadlessApp::runFrames(std::uint64_t count) {
    runUntilFrame(engine_->frame() + count);
}

void HeadlessApp::runUntilFrame(std::uint64_t lastFrame) {
    Engine& e = *engine_;
    while (e.frame() < lastFrame) {
        const std::uint64_t needed = e.nextNeededFrame(kFramesPerSecond);
        if (needed == Engine::kNoFrame) {
            // Nothing will ever be due: the clock just moves on.
            e.skipIdleFrames(lastFrame - e.frame(), timeOfFrame(lastFrame));
            break;
        }
        const std::uint64_t target = std::min(lastFrame, needed);
        if (target > e.frame() + 1)
            e.skipIdleFrames(target - 1 - e.frame(), timeOfFrame(target - 1));
        e.runFrame(timeOfFrame(target));
        if (afterFrame)
            afterFrame();
    }
}

}  // namespace trevolo
