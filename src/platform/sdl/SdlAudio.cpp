#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/FileStore.h"
#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

namespace {
constexpr int kChannels = 16;
}

SdlAudio::SdlAudio(std::string assetFolder) : folder_(std::move(assetFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "trevolo: no sound: %s\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "trevolo: no sound: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) {
        if (c)
            Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end())
        return it->second;
    const std::string file = FileStore::join(folder_, soundFile(name));
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c)
        std::fprintf(stderr, "trevolo: cannot load %s: %s\n", file.c_str(), Mix_GetError());
    chunks_[name] = c;
    return c;
}

void SdlAudio::play(const SoundClip& clip, float volume) {
    if (!open_ || !clip.valid())
        return;
    Mix_Chunk* c = chunk(clip.name);
    if (!c)
        return;
    Mix_VolumeChunk(c, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // All channels busy: this one sound is dropped.
    Mix_PlayChannel(-1, c, 0);
}

}  // namespace trevolo::sdl
