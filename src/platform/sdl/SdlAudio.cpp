#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/FileStore.h"
#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

namespace {
constexpr int kChannels = 16;

// alsa-lib's error handler: file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL opens alsa-lib itself, and without a sound card alsa-lib prints each step of its
// failed search on stderr. The handler is set in the very library SDL will use; it stays
// loaded for the run, so the setting holds.
void quietAlsa() {
    static void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) {
        SDL_ClearError();
        return;
    }
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(
            SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
    SDL_ClearError();
}
}  // namespace

SdlAudio::SdlAudio(std::string assetFolder, Log* log) : folder_(std::move(assetFolder)) {
    const auto noSound = [log](const char* why) {
        if (log)
            log->write(std::string("trevolo: no sound: ") + why);
    };
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noSound(SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        noSound(Mix_GetError());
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
