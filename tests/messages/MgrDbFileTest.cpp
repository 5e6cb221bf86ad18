#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <stdexcept>

#include "messages/MgrDbFile.h"

namespace trevolo {
namespace {

using Lines = std::vector<std::string>;

class Stats : public ::testing::Test {
  protected:
    // The statistics live beside the persistent data folder, not inside it.
    MemoryFileStore files{"/home/u/.local/share/trevolo/data"};
    Log log;
    const std::string path2 = "/home/u/.local/share/trevolo/stati2";
    const std::string path4 = "/home/u/.local/share/trevolo/stati4";

    Lines lines(const std::string& path) { return files.readLines(path); }
    std::vector<int> values(int typeStat) {
        std::vector<int> v;
        for (int key = 1; key <= 5; ++key)
            v.push_back(MgrDbFile::getStatistiche(files, typeStat, key));
        return v;
    }
};

TEST_F(Stats, FreshInstallReadsZerosAndCreatesNothing) {
    EXPECT_EQ(values(2), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(MgrDbFile::loadStatistiche(files, "stati4"), (Lines{"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(files.contents().empty());
}

TEST_F(Stats, FirstIncrementCreatesFiveLines) {
    MgrDbFile::incrStatistiche(files, log, 4, 1);
    EXPECT_EQ(files.contents().at(path4), "1\n0\n0\n0\n0\n");
    EXPECT_FALSE(files.exists(path2));
    MgrDbFile::incrStatistiche(files, log, 4, 1);
    MgrDbFile::incrStatistiche(files, log, 4, 3);
    EXPECT_EQ(values(4), (std::vector<int>{2, 0, 1, 0, 0}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Stats, SetKeepsTheOtherLines) {
    files.writeLines(path2, {"3", "1", "2", "1", "0"});
    MgrDbFile::setStatistiche(files, log, 2, 5, 17);
    EXPECT_EQ(lines(path2), (Lines{"3", "1", "2", "1", "17"}));
}

TEST_F(Stats, TableSizesNeverMix) {
    MgrDbFile::setStatistiche(files, log, 2, 4, 6);
    MgrDbFile::setStatistiche(files, log, 4, 4, 8);
    MgrDbFile::incrStatistiche(files, log, 3, 4);  // any size but 2 is the four-player file
    EXPECT_EQ(values(2), (std::vector<int>{0, 0, 0, 6, 0}));
    EXPECT_EQ(values(4), (std::vector<int>{0, 0, 0, 9, 0}));
    EXPECT_EQ(values(3), values(4));
}

TEST_F(Stats, EachLevelKeepsFilesOfItsOwn) {
    EXPECT_EQ(MgrDbFile::fileName(MgrDbFile::typeFor(2, 1)), "stati2esperto");
    EXPECT_EQ(MgrDbFile::fileName(MgrDbFile::typeFor(4, 1)), "stati4esperto");
    EXPECT_EQ(MgrDbFile::fileName(MgrDbFile::typeFor(2, 2)), "stati2facile");
    EXPECT_EQ(MgrDbFile::fileName(MgrDbFile::typeFor(4, 2)), "stati4facile");
    EXPECT_EQ(MgrDbFile::fileName(MgrDbFile::typeFor(4, 7)), "stati4") << "no such level";
    EXPECT_EQ(MgrDbFile::typeFor(2, 0), 2);
    EXPECT_EQ(MgrDbFile::typeFor(4, 0), 4);
    MgrDbFile::incrStatistiche(files, log, MgrDbFile::typeFor(2, 1), 1);
    MgrDbFile::incrStatistiche(files, log, MgrDbFile::typeFor(4, 1), 3);
    EXPECT_EQ(values(MgrDbFile::typeFor(2, 1)), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(values(MgrDbFile::typeFor(4, 1)), (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(values(2), (std::vector<int>{0, 0, 0, 0, 0})) << "the Normale files stay as they are";
    EXPECT_EQ(values(4), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(values(MgrDbFile::typeFor(2, 2)), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(MgrDbFile::playersOf(MgrDbFile::typeFor(4, 1)), 4);
    EXPECT_EQ(MgrDbFile::playersOf(MgrDbFile::typeFor(2, 2)), 2);
}

struct DamagedCase {
    const char* name;
    std::string content;
    std::vector<int> read;
    std::string afterIncrementOfKey1;
};

class DamagedFile : public Stats, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, ReadsZeroForBadLinesAndIsRewrittenWhole) {
    files.contents()[path2] = GetParam().content;
    EXPECT_EQ(values(2), GetParam().read);
    MgrDbFile::incrStatistiche(files, log, 2, 1);
    EXPECT_EQ(files.contents().at(path2), GetParam().afterIncrementOfKey1);
}

INSTANTIATE_TEST_SUITE_P(
    Stats, DamagedFile,
    ::testing::Values(
        DamagedCase{"Empty", "", {0, 0, 0, 0, 0}, "1\n0\n0\n0\n0\n"},
        DamagedCase{"FewerLines", "4\n2\n", {4, 2, 0, 0, 0}, "5\n2\n0\n0\n0\n"},
        DamagedCase{"EmptyLine", "4\n\n1\n1\n3\n", {4, 0, 1, 1, 3}, "5\n0\n1\n1\n3\n"},
        DamagedCase{"Garbage", "x\n2a\n+\n+-4\n99999999999x\n", {0, 0, 0, 0, 0}, "1\n0\n0\n0\n0\n"},
        DamagedCase{
            "BlanksOrSignInside", "1 2\n+ 4\n++1\n- 3\n4x\n", {0, 0, 0, 0, 0}, "1\n0\n0\n0\n0\n"},
        DamagedCase{"BlanksAroundAndPlus",
                    " 10\n3 \n+4\n\t7\t\n +0 \n",
                    {10, 3, 4, 7, 0},
                    "11\n3\n4\n7\n0\n"},
        DamagedCase{"CrLfAndCr", "7\r\n6\r5\r\n4\n3", {7, 6, 5, 4, 3}, "8\n6\n5\n4\n3\n"},
        DamagedCase{"ExtraLines", "1\n2\n3\n4\n5\n6\n7\n", {1, 2, 3, 4, 5}, "2\n2\n3\n4\n5\n"},
        DamagedCase{"Negative", "-3\n0\n0\n0\n0\n", {-3, 0, 0, 0, 0}, "-2\n0\n0\n0\n0\n"},
        DamagedCase{
            "TopOfRange", "2147483647\n", {2147483647, 0, 0, 0, 0}, "2147483647\n0\n0\n0\n0\n"},
        DamagedCase{"PastTheRange",
                    "99999999999999999999999\n5\n6\n-2147483649\n+2147483648\n",
                    {2147483647, 5, 6, -2147483647 - 1, 2147483647},
                    "2147483647\n5\n6\n-2147483648\n2147483647\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stats, KeysOutsideOneToFiveDoNothing) {
    files.writeLines(path2, {"1", "2", "3", "4", "5", "6"});
    for (int key : {0, -1, 6}) {
        EXPECT_EQ(MgrDbFile::getStatistiche(files, 2, key), 0);
        MgrDbFile::incrStatistiche(files, log, 2, key);
        MgrDbFile::setStatistiche(files, log, 2, key, 9);
    }
    EXPECT_EQ(lines(path2), (Lines{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(Stats, AFailedWriteLosesTheValueWithOneLogLine) {
    files.writeLines(path2, {"3", "1", "2", "1", "0"});
    files.readOnly = true;
    MgrDbFile::incrStatistiche(files, log, 2, 1);
    EXPECT_EQ(values(2), (std::vector<int>{3, 1, 2, 1, 0}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path2), std::string::npos);
}

// Real files: a folder that cannot be made, and a write cut short before its rename.
class StatsOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("trevolo-stats-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    Log log;
};

TEST_F(StatsOnDisk, WritesBesideTheDataFolder) {
    DiskFileStore files((root / "trevolo" / "data").string());
    MgrDbFile::incrStatistiche(files, log, 2, 2);
    std::ifstream in(root / "trevolo" / "stati2", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "0\n1\n0\n0\n0\n");
}

TEST_F(StatsOnDisk, AnUnusableFolderNeverStopsTheGame) {
    // A plain file where the folder should be: no user, root included, can write there.
    std::ofstream(root / "blocked") << "x";
    DiskFileStore files((root / "blocked" / "data").string());
    MgrDbFile::incrStatistiche(files, log, 4, 1);
    MgrDbFile::setStatistiche(files, log, 4, 5, 3);
    EXPECT_EQ(MgrDbFile::getStatistiche(files, 4, 1), 0);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(StatsOnDisk, AnInterruptedWriteKeepsTheOldFile) {
    DiskFileStore files((root / "data").string());
    MgrDbFile::setStatistiche(files, log, 2, 1, 5);
    files.beforeRename = [] { throw std::runtime_error("power cut"); };
    EXPECT_THROW(MgrDbFile::setStatistiche(files, log, 2, 1, 6), std::runtime_error);
    files.beforeRename = nullptr;
    EXPECT_EQ(MgrDbFile::getStatistiche(files, 2, 1), 5);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

// Two processes counting on one folder: every increment lands.
TEST_F(StatsOnDisk, TwoProcessesLoseNoCount) {
    constexpr int kEach = 1500;
    const std::string data = (root / "data").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DiskFileStore files(data);
        Log childLog;
        for (int i = 0; i < kEach; ++i)
            MgrDbFile::incrStatistiche(files, childLog, 4, 1);
        ::_exit(childLog.lines().empty() ? 0 : 1);
    }
    DiskFileStore files(data);
    for (int i = 0; i < kEach; ++i)
        MgrDbFile::incrStatistiche(files, log, 4, 1);
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(MgrDbFile::getStatistiche(files, 4, 1), 2 * kEach);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StatsOnDisk, StartRemovesStaleTemporariesOfBothFiles) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    for (const char* name : {"stati2", "stati4"})
        std::ofstream(root / (name + (".tmp" + dead))) << "1\n";
    DiskFileStore files((root / "data").string());
    MgrDbFile::removeStaleTemporaries(files);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 0);
}

// Blanks around, a plus sign, leading zeros and "-0" are tolerated; a sign alone, blanks
// inside or other characters are not. A number past the int range reads as the range's end.
bool readsAs(const std::string& line, int v) {
    static const std::regex decimal("[ \t]*([+-]?)0*([1-9][0-9]*|0)[ \t]*");
    std::smatch m;
    if (!std::regex_match(line, m, decimal))
        return false;
    const bool negative = m[1].str() == "-";
    const std::string digits = m[2].str();
    const std::string end = std::to_string(negative ? std::numeric_limits<int>::min()
                                                    : std::numeric_limits<int>::max());
    const std::string endDigits = negative ? end.substr(1) : end;
    const bool outOfRange = digits.size() > endDigits.size() ||
                            (digits.size() == endDigits.size() && digits > endDigits);
    if (outOfRange)
        return std::to_string(v) == end;
    const long long magnitude = v < 0 ? -static_cast<long long>(v) : v;
    return negative == (v < 0) && digits == std::to_string(magnitude);
}

// Whatever bytes the file holds, the reader gives five values, each the line's own number
// or 0, and the next change leaves five clean decimal lines.
TEST_F(Stats, RandomContentsNeverBreakTheReader) {
    const char* env = std::getenv("TREVOLO_FULL");
    const int rounds = env && std::string(env) == "1" ? 200000 : 2000;
    std::mt19937 rng(20261223);
    static const char kAlphabet[] = "0123456789-+ \n\r\t\n\nx\0\xff";
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    for (int round = 0; round < rounds; ++round) {
        std::string content;
        const int length = int(rng() % 40);
        for (int i = 0; i < length; ++i)
            content += rng() % 8 == 0 ? char(rng() % 256) : alphabet[rng() % alphabet.size()];
        files.contents()[path2] = content;
        const Lines raw = FileStore::splitLines(content);
        for (int key = 1; key <= 5; ++key) {
            const int v = MgrDbFile::getStatistiche(files, 2, key);
            const bool isNumber = key <= int(raw.size()) && readsAs(raw[key - 1], v);
            ASSERT_TRUE(v == 0 || isNumber) << "round " << round << " key " << key;
        }
        MgrDbFile::incrStatistiche(files, log, 2, 1 + int(rng() % 5));
        const Lines after = lines(path2);
        ASSERT_EQ(after.size(), 5u) << "round " << round;
        for (const auto& line : after) {
            int parsed = 0;
            auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), parsed);
            ASSERT_TRUE(error == std::errc() && end == line.data() + line.size() &&
                        std::to_string(parsed) == line)
                << "round " << round << " line '" << line << "'";
        }
    }
}

}  // namespace
}  // namespace trevolo
