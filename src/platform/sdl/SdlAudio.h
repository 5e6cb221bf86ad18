#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace trevolo::sdl {

// Clips mixed with SDL2_mixer, several at once, each loaded on first play. With no audio
// device the game plays on in silence, and says why in one line of the log. ALSA's own
// complaints are kept off the terminal: they repeat that one line in nine.
class SdlAudio : public Audio {
  public:
    explicit SdlAudio(std::string assetFolder, Log* log = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const SoundClip& clip, float volume) override;
    bool isOpen() const { return open_; }

  private:
    Mix_Chunk* chunk(const std::string& name);

    std::string folder_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace trevolo::sdl
