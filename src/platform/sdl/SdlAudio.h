#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/Audio.h"

namespace trevolo::sdl {

// Clips mixed with SDL2_mixer, several at once, each loaded on first play. With no audio
// device the game plays on in silence.
class SdlAudio : public Audio {
  public:
    explicit SdlAudio(std::string assetFolder);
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
