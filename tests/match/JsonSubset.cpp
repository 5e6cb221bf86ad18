/*
 * Compares two JSON trees by recursion and gathers a text for the differences it meets instead of
 * stopping at the first. jsonMismatches owns the list and hands it down through compare, which
 * lengthens the path at each key or index and leaves plain values to sameValue.
 */
#include "match/JsonSubset.h"

#include <algorithm>
#include <cmath>

namespace trevolo {

using nlohmann::json;

namespace {

// The tolerance lets 1 match 1.0000001, but just for two numbers compared directly: an object or
// array that comes in whole, as an element under a "~" or "!" key, goes to == and must be exact
// inside.
bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    return a == b;
}

void compare(const json& expected, const json& actual, const std::string& path,
             std::vector<std::string>& out) {
    if (expected.is_object()) {
        if (!actual.is_object()) {
            out.push_back(path + ": not an object: " + actual.dump());
            return;
        }
        for (const auto& [key, value] : expected.items()) {
            // back() on an empty string is undefined, so an empty key gets '\0' and counts as
            // unmarked.
            const char mark = key.empty() ? '\0' : key.back();
            const std::string name =
                mark == '~' || mark == '!' ? key.substr(0, key.size() - 1) : key;
            const std::string at = path + "/" + name;
            // This holds under "!" too: an absent array is a mismatch, not an array free of the
            // unwanted values.
            if (!actual.contains(name)) {
                out.push_back(at + ": missing");
                continue;
            }
            const json& got = actual.at(name);
            if (mark == '~') {
                // Each search resumes one past the last hit, so an element serves once: want [1,
                // 1] against [1, 2] finds the first 1 and reports the second.
                auto from = got.begin();
                for (const json& want : value) {
                    from = std::find_if(from, got.end(),
                                        [&](const json& g) { return sameValue(want, g); });
                    if (from == got.end()) {
                        out.push_back(at + ": no " + want.dump() + " in order in " + got.dump());
                        // Leaving here also keeps ++from off the end iterator.
                        break;
                    }
                    ++from;
                }
            } else if (mark == '!') {
                for (const json& unwanted : value) {
                    if (std::any_of(got.begin(), got.end(),
                                    [&](const json& g) { return sameValue(unwanted, g); }))
                        out.push_back(at + ": holds " + unwanted.dump());
                }
            } else {
                compare(value, got, at, out);
            }
        }
        return;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            out.push_back(path + ": want " + expected.dump() + ", got " + actual.dump());
            return;
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            compare(expected[i], actual[i], path + "/" + std::to_string(i), out);
        return;
    }
    if (!sameValue(expected, actual))
        out.push_back(path + ": want " + expected.dump() + ", got " + actual.dump());
}

}  // namespace

std::vector<std::string> jsonMismatches(const json& expected, const json& actual,
                                        const std::string& path) {
    std::vector<std::string> out;
    compare(expected, actual, path, out);
    return out;
}

}  // namespace trevolo
