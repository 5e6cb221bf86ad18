#include "messages/MgrDbFile.h"

#include <charconv>
#include <functional>
#include <limits>

#include "messages/MatchStatsFile.h"
#include "resources/LevelNames.h"

namespace trevolo {

namespace {

// A decimal integer, perhaps with blanks around it or a plus sign; anything else (a file
// not written by the game) reads 0 so the summary and the counters carry on. A number past
// the int range reads as the end of the range it passed, where counting stops anyway, so
// deals started still cover the deals won after the next count.
int parseLine(const std::string& line) {
    const char* first = line.data();
    const char* last = first + line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (first != last && blank(*first))
        ++first;
    while (last != first && blank(last[-1]))
        --last;
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (end != last)
        return 0;
    if (error == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return error == std::errc() ? value : 0;
}

bool isKey(int key) {
    return key >= 1 && key <= MgrDbFile::NUM_MAX_FILE;
}

// Every change rewrites the file whole, five clean lines, whatever it held before. The read
// and the write are one step, so two games on one folder never lose a count.
void storeValue(FileStore& files, Log& log, int typeStat, int key,
                const std::function<int(int)>& change) {
    const std::string path = MgrDbFile::filePath(files, typeStat);
    const bool written = files.updateLines(path, [&](std::vector<std::string> lines) {
        std::vector<std::string> clean;
        for (int k = 1; k <= MgrDbFile::NUM_MAX_FILE; ++k) {
            const int current = k - 1 < int(lines.size()) ? parseLine(lines[k - 1]) : 0;
            clean.push_back(std::to_string(k == key ? change(current) : current));
        }
        return clean;
    });
    if (!written)
        log.write("STATISTICHE NON SALVATE " + path);
}

}  // namespace

std::string MgrDbFile::fileName(int typeStat) {
    std::string base = playersOf(typeStat) == 2 ? "stati2" : "stati4";
    const int level = typeStat / kLevelStride;
    if (level <= 0 || level >= kLevelCount)
        return base;
    return base + std::string(kLevelNames[std::size_t(level)].name);
}

std::string MgrDbFile::filePath(const FileStore& files, int typeStat) {
    return FileStore::join(FileStore::parentFolder(files.persistentDataPath()), fileName(typeStat));
}

std::vector<std::string> MgrDbFile::loadStatistiche(const FileStore& files,
                                                    const std::string& nome) {
    const std::string path =
        FileStore::join(FileStore::parentFolder(files.persistentDataPath()), nome);
    if (!files.exists(path))
        return std::vector<std::string>(NUM_MAX_FILE, "0");
    return files.readLines(path);
}

int MgrDbFile::getStatistiche(const FileStore& files, int typeStat, int key) {
    if (!isKey(key))
        return 0;
    const auto lines = loadStatistiche(files, fileName(typeStat));
    return key - 1 < int(lines.size()) ? parseLine(lines[key - 1]) : 0;
}

void MgrDbFile::incrStatistiche(FileStore& files, Log& log, int typeStat, int key) {
    if (!isKey(key))
        return;
    storeValue(files, log, typeStat, key, [](int current) {
        // A counter at the top of the range stays there rather than wrapping negative.
        return current == std::numeric_limits<int>::max() ? current : current + 1;
    });
}

void MgrDbFile::setStatistiche(FileStore& files, Log& log, int typeStat, int key, int val) {
    if (!isKey(key))
        return;
    storeValue(files, log, typeStat, key, [val](int) { return val; });
}

void MgrDbFile::removeStaleTemporaries(FileStore& files) {
    for (int level = 0; level < kLevelCount; ++level) {
        for (int players : {2, 4})
            files.removeStaleTemporaries(filePath(files, typeFor(players, level)));
    }
    MatchStatsFile::removeStaleTemporaries(files);
}

}  // namespace trevolo
