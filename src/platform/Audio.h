#pragma once
#include <string>
#include <utility>
#include <vector>

namespace trevolo {

struct SoundClip {
    std::string name;  // one of the catalog's clip names
    bool valid() const { return !name.empty(); }
};

// Plays clips once, mixed over whatever is playing.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const SoundClip& clip, float volume) = 0;
};

// Records the clips instead of playing them (headless runs and tests).
class RecordingAudio : public Audio {
  public:
    void play(const SoundClip& clip, float /*volume*/) override {
        if (keep)
            played_.push_back(clip.name);
    }
    const std::vector<std::string>& played() const { return played_; }
    std::vector<std::string> take() { return std::exchange(played_, {}); }

    // Long self-play runs keep no names: nobody takes them, and they would pile up.
    bool keep = true;

  private:
    std::vector<std::string> played_;
};

}  // namespace trevolo
