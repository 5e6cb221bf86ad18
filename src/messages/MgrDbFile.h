#pragma once
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "platform/Log.h"

namespace trevolo {

// The statistics of one table size, five counters in a small text file beside the
// persistent data folder. Nothing is cached: every call reads the file again.
//   key 1 deals started, 2 won by the human, 3 won by a computer seat,
//   4 the human's best run of wins, 5 the fewest turns of a human win (0: no record)
// typeStat 2 uses "stati2", any other value "stati4"; every other computer level's games
// count in files of their own, typeStat kLevelStride * level + 2 or 4, named with the
// level's name ("stati2esperto", "stati4esperto").
class MgrDbFile {
  public:
    static constexpr int NUM_MAX_FILE = 5;
    static constexpr int kLevelStride = 100;

    // The statistics type of a table size at a computer level (its place in kLevelNames).
    static int typeFor(int players, int level) { return kLevelStride * level + players; }
    // The table size a statistics type counts.
    static int playersOf(int typeStat) { return typeStat % kLevelStride; }

    static std::string fileName(int typeStat);
    static std::string filePath(const FileStore& files, int typeStat);
    // The file's lines, or five "0" when it does not exist (nothing is created).
    static std::vector<std::string> loadStatistiche(const FileStore& files,
                                                    const std::string& nome);
    // A missing, empty or non-numeric line reads 0; blanks around a number and a plus
    // sign are allowed.
    static int getStatistiche(const FileStore& files, int typeStat, int key);
    // Both rewrite the whole file, five lines; a failed write is logged and the game goes on.
    static void incrStatistiche(FileStore& files, Log& log, int typeStat, int key);
    static void setStatistiche(FileStore& files, Log& log, int typeStat, int key, int val);
    // At start: removes what writes interrupted by a crash left beside both files.
    static void removeStaleTemporaries(FileStore& files);
};

}  // namespace trevolo
