// Runs every script of scripts/ and checks each dump against the `#>` lines after it.
// A `#= ` line sets the session: `#= --players 4 --size 1280x720 --seed 7`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/NumberArgs.h"
#include "app/ScriptCommand.h"
#include "match/JsonSubset.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One script file made ready for the runner. The text is kept whole, with its `#=` and `#>` lines,
// so line numbers in errors match the file.
struct ScriptCase {
    std::string name;
    std::string text;
    ScriptOptions options;
    std::vector<json> expected;  // one per dump, in order
};

// Reads the line as pairs of flag and value. An unknown flag is skipped with its value, a flag at
// the end without a value is dropped, and a value that std::stoi or std::stoull can't read throws.
ScriptOptions optionsFrom(const std::string& line) {
    ScriptOptions options;
    std::istringstream in(line);
    for (std::string flag, value; in >> flag >> value;) {
        if (flag == "--players") {
            options.players = std::stoi(value);
        } else if (flag == "--seed") {
            options.seed = std::stoull(value);
        } else if (flag == "--size") {
            options.screen = sizeOption(value);
        }
    }
    return options;
}

ScriptCase loadCase(const fs::path& file) {
    ScriptCase c;
    c.name = file.stem().string();
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test.
    std::replace(c.name.begin(), c.name.end(), '-', '_');
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    c.text = all.str();
    std::istringstream lines(c.text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#= ", 0) == 0) {
            c.options = optionsFrom(line.substr(3));
        } else if (line.rfind("dump", 0) == 0) {
            // Each dump starts with an empty object, so one without `#>` lines still counts when
            // the numbers of dumps are compared.
            c.expected.push_back(json::object());
        } else if (line.rfind("#>", 0) == 0) {
            if (c.expected.empty())
                throw std::runtime_error(c.name + ": expectation before any dump");
            // Merges nested objects instead of replacing them, so an expectation may be spread
            // over lines: {"a":{"x":1}} and then {"a":{"y":2}} give {"a":{"x":1,"y":2}}.
            c.expected.back().update(json::parse(line.substr(2)), true);
        }
    }
    return c;
}

// Called while the tests are registered, before any of them runs.
std::vector<ScriptCase> allCases() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(TREVOLO_SCRIPTS_DIR)) {
        if (entry.path().extension() == ".script")
            files.push_back(entry.path());
    }
    // A directory iterator promises no order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(files.begin(), files.end());
    std::vector<ScriptCase> cases;
    for (const auto& f : files)
        cases.push_back(loadCase(f));
    return cases;
}

// GoogleTest finds this by argument lookup and prints the name in place of the whole case.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, DumpsHoldWhatTheScriptExpects) {
    const ScriptCase& c = GetParam();
    std::istringstream in(c.text);
    const std::vector<json> dumps = runScript(in, c.options);
    // TREVOLO_PRINT_DUMPS=1 shows the dumps, for writing the expectations of a new script.
    if (std::getenv("TREVOLO_PRINT_DUMPS")) {
        for (const json& d : dumps)
            std::cout << d.dump() << "\n";
    }
    // Must stop the test here on a difference, since the loop uses one index for both vectors.
    ASSERT_EQ(dumps.size(), c.expected.size());
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        for (const std::string& m : jsonMismatches(c.expected[i], dumps[i]))
            ADD_FAILURE() << "dump " << i + 1 << " " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace trevolo
