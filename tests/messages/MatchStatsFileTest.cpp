// The points matches' statistics files: one per table size and level beside the deal files.
#include <gtest/gtest.h>

#include "messages/MatchStatsFile.h"
#include "messages/MgrDbFile.h"

namespace trevolo {
namespace {

using Lines = std::vector<std::string>;
const std::string kFolder = "/home/u/.local/share/trevolo/";

TEST(MatchStats, EachTableSizeAndLevelCountsInItsOwnFileOfThreeLines) {
    MemoryFileStore files{kFolder + "data"};
    Log log;
    EXPECT_EQ(MatchStatsFile::read(files, 2), (std::array<int, 3>{}));
    EXPECT_TRUE(files.contents().empty()) << "reading creates nothing";

    MatchStatsFile::increment(files, log, 2, 1);
    MatchStatsFile::increment(files, log, 2, 1);
    MatchStatsFile::increment(files, log, 2, 2);
    MatchStatsFile::increment(files, log, MgrDbFile::typeFor(4, 1), 3);
    EXPECT_EQ(files.readLines(kFolder + "partite2"), (Lines{"2", "1", "0"}));
    EXPECT_EQ(files.readLines(kFolder + "partite4esperto"), (Lines{"0", "0", "1"}));
    EXPECT_FALSE(files.exists(kFolder + "partite4"));
    EXPECT_FALSE(files.exists(kFolder + "stati2")) << "the deal files are left alone";

    MatchStatsFile::reset(files, log, 2);
    EXPECT_EQ(files.readLines(kFolder + "partite2"), (Lines{"0", "0", "0"}));
    MatchStatsFile::reset(files, log, 4);
    EXPECT_FALSE(files.exists(kFolder + "partite4")) << "nothing to reset, nothing written";
}

TEST(MatchStats, AFileNotWrittenByTheGameReadsZeroWhereItIsBadAndIsWrittenWholeAgain) {
    MemoryFileStore files{kFolder + "data"};
    Log log;
    files.writeLines(kFolder + "partite2", {"7", "x", "-3", "9", "extra"});
    EXPECT_EQ(MatchStatsFile::read(files, 2), (std::array<int, 3>{7, 0, 0}));
    MatchStatsFile::increment(files, log, 2, 2);
    EXPECT_EQ(files.readLines(kFolder + "partite2"), (Lines{"7", "1", "0"}));
    files.writeLines(kFolder + "partite2", {"5"});
    MatchStatsFile::increment(files, log, 2, 3);
    EXPECT_EQ(files.readLines(kFolder + "partite2"), (Lines{"5", "0", "1"}));
}

}  // namespace
}  // namespace trevolo
