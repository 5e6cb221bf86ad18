#include "messages/SummaryCounts.h"

#include <algorithm>

#include "messages/MgrDbFile.h"

namespace trevolo {

std::array<std::string, 4> summaryCounts(const FileStore& files, int typeStat) {
    const long long a = MgrDbFile::getStatistiche(files, typeStat, 1);
    const long long b = MgrDbFile::getStatistiche(files, typeStat, 2);
    const long long c = MgrDbFile::getStatistiche(files, typeStat, 3);
    // Only a hand-edited file gives negatives, and digit images cannot draw a sign.
    auto shown = [](long long v) { return std::to_string(std::max(0LL, v)); };
    return {shown(a), shown(b), shown(c), shown(a - b - c)};
}

}  // namespace trevolo
