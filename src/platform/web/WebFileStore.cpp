#include "platform/web/WebFileStore.h"

#include "platform/web/LocalStorage.h"

namespace trevolo {

bool WebFileStore::exists(const std::string& path) const {
    return localstorage::get(kKeyPrefix + path).has_value();
}

std::vector<std::string> WebFileStore::readLines(const std::string& path) const {
    auto text = localstorage::get(kKeyPrefix + path);
    return text ? splitLines(*text) : std::vector<std::string>{};
}

bool WebFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return localstorage::set(kKeyPrefix + path, text);
}

}  // namespace trevolo
