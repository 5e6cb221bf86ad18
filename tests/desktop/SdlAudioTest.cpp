// Plays clips through SDL's disk audio driver, which writes the mixed output to a file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/SdlAudio.h"
#include "resources/GameCatalog.h"

namespace trevolo::sdl {
namespace {

namespace fs = std::filesystem;

// Loudest 16-bit sample the mixer wrote while the clips played.
int loudestSampleWhilePlaying(const std::vector<SoundClip>& clips, float volume) {
    const fs::path out =
        fs::temp_directory_path() / ("trevolo-audio-" + std::to_string(::getpid()));
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        SdlAudio audio(assetFolder());
        if (!audio.isOpen())
            return -1;
        for (const SoundClip& clip : clips)
            audio.play(clip, volume);
        // The disk driver writes in real time; a quarter second holds the clips' starts.
        SDL_Delay(250);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    std::ifstream in(out, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    fs::remove(out);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

TEST(SdlAudio, MixesClipsAtTheirVolumeAndIgnoresUnknownOnes) {
    const struct {
        const char* what;
        std::vector<SoundClip> clips;
        float volume;
        bool audible;
    } cases[] = {
        {"two clips at once", {{clips::kCard}, {clips::kWin}}, 1.0f, true},
        {"volume zero", {{clips::kWin}}, 0.0f, false},
        {"a clip the game does not have", {{"nosuchclip"}}, 1.0f, false},
    };
    for (const auto& c : cases) {
        const int peak = loudestSampleWhilePlaying(c.clips, c.volume);
        if (peak < 0)
            GTEST_SKIP() << "SDL has no disk audio driver here";
        if (c.audible)
            EXPECT_GT(peak, 2000) << c.what;
        else
            EXPECT_EQ(peak, 0) << c.what;
    }
}

}  // namespace
}  // namespace trevolo::sdl
