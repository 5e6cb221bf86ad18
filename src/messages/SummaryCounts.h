#pragma once
#include <array>
#include <string>

#include "platform/FileStore.h"

namespace trevolo {

// The statistics panel's four rows as the digits draw them: deals played, won by the
// human, won by the computer, ended otherwise.
std::array<std::string, 4> summaryCounts(const FileStore& files, int typeStat);

}  // namespace trevolo
