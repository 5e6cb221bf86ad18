#pragma once
#include <array>
#include <string>

#include "platform/FileStore.h"
#include "platform/Log.h"

namespace trevolo {

// The points matches of one table size at one computer level, three counters in a small
// text file beside the deal statistics ("partite2", "partite4", "partite2esperto", ...):
//   key 1 matches started, 2 won by the human, 3 won by a computer seat
// typeStat is the deal statistics' own (MgrDbFile::typeFor). Nothing is cached.
class MatchStatsFile {
  public:
    static constexpr int kLines = 3;

    static std::string fileName(int typeStat);
    static std::string filePath(const FileStore& files, int typeStat);
    // A missing file, line or number reads 0.
    static std::array<int, kLines> read(const FileStore& files, int typeStat);
    // Rewrites the whole file, three lines; a failed write is logged and the game goes on.
    static void increment(FileStore& files, Log& log, int typeStat, int key);
    // Every count back to 0, the file rewritten whole.
    static void reset(FileStore& files, Log& log, int typeStat);
    static void removeStaleTemporaries(FileStore& files);
};

}  // namespace trevolo
