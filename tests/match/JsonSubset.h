#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace trevolo {

// Where `actual` differs from what `expected` asks for; empty when it matches.
//  - objects: every key of `expected` must match; other keys of `actual` are free;
//  - a key ending in "~" names an array of `actual` that holds the expected elements in
//    that order, other elements between them;
//  - a key ending in "!" names an array of `actual` that holds none of the expected ones;
//  - arrays: same length, element by element; numbers within 1e-6.
std::vector<std::string> jsonMismatches(const nlohmann::json& expected,
                                        const nlohmann::json& actual, const std::string& path = "");

}  // namespace trevolo
