#pragma once
#include <string>
#include <vector>

namespace trevolo::audio {

// Writes 16-bit mono PCM; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace trevolo::audio
