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

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        lo = b == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        hi = b == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        lo = b == 0xF0 ? 0x90 : 0x80;
        hi = b == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

// Each byte that is not part of well-formed UTF-8 replaced by U+FFFD, so that the rest of
// the file still parses; `replaced` says whether there was one.
std::string wellFormed(const std::string& text, bool& replaced) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0) {
            out += kReplacement;
            replaced = true;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace

FilePreferences::FilePreferences(FileStore& files, std::string path)
    : files_(files), path_(std::move(path)) {
    files_.removeStaleTemporaries(path_);
    // The game writes a few hundred bytes; a bigger file is not its own, and is neither read
    // nor kept, so a change never rewrites it.
    if (!files_.exists(path_) || files_.largerThan(path_, kMaxFileBytes))
        return;
    std::string text;
    for (const auto& line : files_.readLines(path_))
        text += line + "\n";
    bool replaced = false;
    text = wellFormed(text, replaced);
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return;
    // A key or a text that held a stray byte is damaged; the others stay.
    const auto damaged = [replaced](const std::string& s) {
        return replaced && s.find(kReplacement) != std::string::npos;
    };
    for (const auto& [key, value] : json.items()) {
        if (damaged(key))
            continue;
        // A number out of the int range is as damaged as a text where a number belongs.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            ints_[key] = value.get<int>();
        if (value.is_string() && !damaged(value.get_ref<const std::string&>()))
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
