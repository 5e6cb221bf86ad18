#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"

namespace trevolo {

// Plays clips through the page's Web Audio context. Browsers keep the context silent
// until the first touch; the page resumes it then.
class WebAudio : public Audio {
  public:
    void play(const SoundClip& clip, float volume) override;
    // Names played since the last take, for the test dump.
    std::vector<std::string> take() { return std::exchange(played_, {}); }

  private:
    std::vector<std::string> played_;
};

}  // namespace trevolo
