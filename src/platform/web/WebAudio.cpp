#include "platform/web/WebAudio.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, trevolo_audio_play, (const char* name, float volume), {
    if (Module.trevoloPlaySound) Module.trevoloPlaySound(UTF8ToString(name), volume);
});
// clang-format on

namespace trevolo {

void WebAudio::play(const SoundClip& clip, float volume) {
    if (!clip.valid())
        return;
    played_.push_back(clip.name);
    trevolo_audio_play(clip.name.c_str(), volume);
}

}  // namespace trevolo
