#pragma once
#include <optional>
#include <string>

namespace trevolo::localstorage {

// The page's window.localStorage. Each setItem replaces a value whole, so a write is
// never seen half done. Fails quietly (private mode, quota) by returning false.
std::optional<std::string> get(const std::string& key);
bool set(const std::string& key, const std::string& value);

}  // namespace trevolo::localstorage
