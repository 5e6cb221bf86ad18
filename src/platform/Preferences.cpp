#include "platform/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/FileStore.h"

namespace trevolo {

int MemoryPreferences::getInt(const std::string& key) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

// A key holds one type: a new value replaces one of the other type (a damaged file's).
void MemoryPreferences::setInt(const std::string& key, int value) {
    strings_.erase(key);
    ints_[key] = value;
    changed();
}

std::string MemoryPreferences::getString(const std::string& key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
}

void MemoryPreferences::setString(const std::string& key, const std::string& value) {
    ints_.erase(key);
    strings_[key] = value;
    changed();
}

bool MemoryPreferences::hasKey(const std::string& key) const {
    return ints_.count(key) || strings_.count(key);
}

FilePreferences::FilePreferences(FileStore& files, std::string path)
    : files_(files), path_(std::move(path)) {
    files_.removeStaleTemporaries(path_);
    if (!files_.exists(path_))
        return;
    std::string text;
    for (const auto& line : files_.readLines(path_))
        text += line + "\n";
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return;
    for (const auto& [key, value] : json.items()) {
        // A number out of the int range is as damaged as a text where a number belongs.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            ints_[key] = value.get<int>();
        if (value.is_string())
            strings_[key] = value.get<std::string>();
    }
}

void FilePreferences::changed() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : ints_)
        json[key] = value;
    for (const auto& [key, value] : strings_)
        json[key] = value;
    files_.writeLines(path_, {json.dump(2)});
}

}  // namespace trevolo
