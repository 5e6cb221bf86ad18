#include <gtest/gtest.h>

#include <sstream>

#include "app/Commands.h"
#include "app/ScriptCommand.h"

namespace trevolo {
namespace {

struct BadScript {
    const char* text;
    const char* message;  // part of the error
};

class ScriptErrorsTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorsTest, BadLineIsReportedWithItsNumber) {
    std::istringstream in(GetParam().text);
    try {
        runScript(in, ScriptOptions{});
        FAIL() << "no error for: " << GetParam().text;
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrorsTest,
    ::testing::Values(BadScript{"dump\njump 3\n", "line 2: unknown command"},
                      BadScript{"# fine\nwait -1\n", "line 2: not a number of seconds"},
                      BadScript{"wait 1 2\n", "line 1: wrong number of arguments"},
                      BadScript{"tap nowhere\n", "line 1: unknown tap target"},
                      BadScript{"tap hand x\n", "line 1: not a whole number"},
                      BadScript{"tap button quit\n", "line 1: unknown button"},
                      BadScript{"tap at 10 y\n", "line 1: not a number of pixels"},
                      BadScript{"deck 1 2 3\n", "line 1: deck needs exactly 108"},
                      BadScript{"wait 19\ntap hand 40\n", "line 2: the hand has no card 40"},
                      BadScript{"wait 1\ntap column 0\n", "line 2: no table column 0"},
                      BadScript{"wait 1\ntap button play\n", "line 2: no play button"},
                      BadScript{"scroll up\n", "line 1: not a number of pixels"},
                      BadScript{"scroll 1e999\n", "line 1: not a number of pixels"},
                      BadScript{"wait 1\ntap button stats\n", "line 2: no stats button"}));

TEST(ScriptDeckTest, DeckMustBeAPermutation) {
    std::string repeated = "deck";
    for (int code = 1; code <= 108; ++code)
        repeated += " " + std::to_string(code == 108 ? 1 : code);
    std::string outOfRange = "deck";
    for (int code = 1; code <= 108; ++code)
        outOfRange += " " + std::to_string(code == 108 ? 109 : code);
    for (const auto& [text, message] :
         {std::pair{repeated, "repeated"}, std::pair{outOfRange, "out of 1..108"}}) {
        std::istringstream in(text);
        try {
            runScript(in, ScriptOptions{});
            ADD_FAILURE() << "accepted " << message;
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace trevolo
