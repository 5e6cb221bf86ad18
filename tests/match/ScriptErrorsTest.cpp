/*
 * Feeds faulty input to the script runner and the size option and checks the text of the
 * UsageError that comes back. Scripts are read from a string stream with default options, and a
 * run that ends without throwing is itself a failure. The script checks look for a fragment of the
 * message, so the wording around it may change, while the refused sizes are compared with the
 * whole text. The deck checks build their long lines in code, each with the right count but one
 * wrong value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Commands.h"
#include "app/ScriptCommand.h"

namespace trevolo {
namespace {

struct BadScript {
    // A std::string and not a pointer, because one case has a NUL byte in the middle and has to
    // keep its full length.
    std::string text;
    const char* message;  // part of the error
};

class ScriptErrorsTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorsTest, BadLineIsReportedWithItsNumber) {
    std::istringstream in(GetParam().text);
    try {
        runScript(in, ScriptOptions{});
        // FAIL returns from the test body. The catch takes UsageError alone, so an exception of
        // another type also fails the test.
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
                      BadScript{"wait 1\ntap button stats\n", "line 2: no stats button"},
                      // Plain decimal numbers within range only.
                      BadScript{"wait 1e300\n", "line 1: not a number of seconds"},
                      BadScript{"wait 86401\n", "line 1: not a number of seconds"},
                      BadScript{"wait +1\n", "line 1: not a number of seconds"},
                      BadScript{"wait .5\n", "line 1: not a number of seconds"},
                      BadScript{"tap hand 010\n", "line 1: not a whole number"},
                      BadScript{"tap hand 0x1\n", "line 1: not a whole number"},
                      BadScript{"tap column 1 99999999999\n", "line 1: not a whole number"},
                      BadScript{"tap at 1e3 5\n", "line 1: not a number of pixels"},
                      // Bytes that are no part of a text script.
                      BadScript{std::string("dump\ndu\0mp\n", 11),
                                "line 2: a NUL byte at column 3"},
                      BadScript{"\xEF\xBB\xBFwait 1\n", "line 1: a UTF-8 byte-order mark"},
                      BadScript{"\xFF\xFEw\0a\0", "line 1: a UTF-16 byte-order mark"},
                      BadScript{"dump\n" + std::string(5000, ' ') + "dump\n",
                                "line 2: longer than 4096 characters"}));

// However long the bad word, the error shows at most its first 80 characters, with every
// byte that is not printable written out.
TEST(ScriptErrorsQuote, LongOrUnprintableWordsAreCut) {
    // The escape character has to be written out as text, or printing the error would send a
    // control sequence to the terminal.
    std::istringstream in("\x1b[2J" + std::string(4000, 'x') + "\n");
    try {
        runScript(in, ScriptOptions{});
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        const std::string what = e.what();
        // The cut counts characters of the script, not of the output: ESC, "[2J" and 76 x make 80,
        // though ESC alone takes four characters once written as \x1B.
        EXPECT_NE(what.find("\"\\x1B[2J" + std::string(76, 'x') + "\"..."), std::string::npos)
            << what;
        // The quoted part takes 83 characters, two quotes and three dots, 88 in all, so the rest
        // of the message may use up to 111.
        EXPECT_LT(what.size(), 200u);
        // A byte of 0x80 or more fails on every platform: it is negative where char is signed and
        // above 0x7f where it is not.
        for (char c : what)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(c);
    }
}

// Every command reads --size through one parser: sides in 1..16384, either x, nothing else.
TEST(SizeOption, TakesWxHAndNamesTheOptionWhenRefusing) {
    struct Good {
        const char* text;
        int width, height;
    } good[] = {{"1920x1080", 1920, 1080}, {"1280X720", 1280, 720}, {"1x16384", 1, 16384}};
    for (const Good& g : good) {
        const Screen screen = sizeOption(g.text);
        EXPECT_EQ(screen.width, g.width) << g.text;
        EXPECT_EQ(screen.height, g.height) << g.text;
    }
    // There are two kinds of refusal: text without the WxH form, and text of that form with a side
    // out of range. "0x10" is of the second kind, a width of 0 and a height of 10, not a
    // hexadecimal number.
    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"1920", "--size \"1920\": not WxH, e.g. 1920x1080"},
        {"", "--size \"\": not WxH, e.g. 1920x1080"},
        {"16385x1", "--size \"16385x1\": not WxH with sides in 1..16384, e.g. 1920x1080"},
        {"0x10", "--size \"0x10\": not WxH with sides in 1..16384, e.g. 1920x1080"},
    };
    for (const Bad& b : bad) {
        try {
            sizeOption(b.text);
            // ADD_FAILURE does not return, so the sizes after this one are still tried.
            ADD_FAILURE() << "accepted " << b.text;
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

TEST(ScriptDeckTest, DeckMustBeAPermutation) {
    std::string repeated = "deck";
    // Codes 1 to 107 and then 1 again: still 108 numbers, so the count is right and only the
    // repeated 1 can be refused.
    for (int code = 1; code <= 108; ++code)
        repeated += " " + std::to_string(code == 108 ? 1 : code);
    std::string outOfRange = "deck";
    for (int code = 1; code <= 108; ++code)
        outOfRange += " " + std::to_string(code == 108 ? 109 : code);
    // Both pairs hold a std::string and a const char*, as the elements of a braced list in a
    // range-for must share one type. Neither deck line ends in a newline, so the runner also has
    // to accept a last line without one.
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
