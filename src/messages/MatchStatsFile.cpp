#include "messages/MatchStatsFile.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include "messages/MgrDbFile.h"
#include "resources/LevelNames.h"

namespace trevolo {

namespace {

int parseLine(const std::string& line) {
    int value = 0;
    const char* last = line.data() + line.size();
    auto [end, error] = std::from_chars(line.data(), last, value);
    return error == std::errc() && end == last && value >= 0 ? value : 0;
}

std::array<int, MatchStatsFile::kLines> parse(const std::vector<std::string>& lines) {
    std::array<int, MatchStatsFile::kLines> out{};
    for (std::size_t k = 0; k < out.size() && k < lines.size(); ++k)
        out[k] = parseLine(lines[k]);
    return out;
}

}  // namespace

std::string MatchStatsFile::fileName(int typeStat) {
    // The deal file's name with "partite" for "stati": "partite2", "partite4esperto", ...
    return "partite" + MgrDbFile::fileName(typeStat).substr(std::string_view("stati").size());
}

std::string MatchStatsFile::filePath(const FileStore& files, int typeStat) {
    return FileStore::join(FileStore::parentFolder(files.persistentDataPath()), fileName(typeStat));
}

std::array<int, MatchStatsFile::kLines> MatchStatsFile::read(const FileStore& files, int typeStat) {
    const std::string path = filePath(files, typeStat);
    if (!files.exists(path))
        return {};
    return parse(files.readLines(path));
}

void MatchStatsFile::increment(FileStore& files, Log& log, int typeStat, int key) {
    if (key < 1 || key > kLines)
        return;
    const std::string path = filePath(files, typeStat);
    const bool written = files.updateLines(path, [key](const std::vector<std::string>& lines) {
        std::array<int, kLines> counts = parse(lines);
        int& count = counts[std::size_t(key - 1)];
        if (count < std::numeric_limits<int>::max())
            ++count;
        std::vector<std::string> out;
        out.reserve(counts.size());
        for (int c : counts)
            out.push_back(std::to_string(c));
        return out;
    });
    if (!written)
        log.write("STATISTICHE NON SALVATE " + path);
}

void MatchStatsFile::reset(FileStore& files, Log& log, int typeStat) {
    const std::string path = filePath(files, typeStat);
    if (!files.exists(path))
        return;
    if (!files.writeLines(path, std::vector<std::string>(kLines, "0")))
        log.write("STATISTICHE NON SALVATE " + path);
}

void MatchStatsFile::removeStaleTemporaries(FileStore& files) {
    for (int level = 0; level < kLevelCount; ++level) {
        for (int players : {2, 4})
            files.removeStaleTemporaries(filePath(files, MgrDbFile::typeFor(players, level)));
    }
}

}  // namespace trevolo
