#pragma once
// The game's six clips, synthesised: mono samples in [-1, 1] at kSampleRate.
#include <string_view>
#include <vector>

namespace trevolo::audio {

inline constexpr int kSampleRate = 44100;

// Empty for a name the game does not use.
std::vector<float> synthesise(std::string_view clip);

}  // namespace trevolo::audio
