#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace trevolo {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Screen screen{1920, 1080};
    std::string dataDir;  // empty: everything in memory
    AdService* ads = nullptr;
};

// The engine with no window, on a virtual clock of 60 frames per second. Runs of idle
// frames are skipped, yet every sequence sees exactly the frames and times it would see.
class HeadlessApp {
  public:
    static constexpr int kFramesPerSecond = 60;

    explicit HeadlessApp(const HeadlessOptions& options = {});

    Engine& engine() { return *engine_; }
    MemoryPreferences& prefs() { return *prefs_; }
    FileStore& files() { return *files_; }
    RecordingAudio& audio() { return audio_; }
    Log& log() { return log_; }
    Random& random() { return random_; }

    static double timeOfFrame(std::uint64_t frame) { return double(frame) / kFramesPerSecond; }
    // Runs frames up to and including the one at `seconds` more of virtual time.
    void runSeconds(double seconds);
    void runFrames(std::uint64_t count);
    // Called after every frame that ran.
    std::function<void()> afterFrame;
    void tapAt(Vec2 pixel) { engine_->queueTap(pixel); }

  private:
    void runUntilFrame(std::uint64_t lastFrame);

    std::unique_ptr<FileStore> files_;
    std::unique_ptr<MemoryPreferences> prefs_;
    RecordingAudio audio_;
    Log log_;
    Random random_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace trevolo
