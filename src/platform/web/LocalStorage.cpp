#include "platform/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, trevolo_storage_get, (const char* key), {
    let value = null;
    try { value = window.localStorage.getItem(UTF8ToString(key)); } catch (e) {}
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

EM_JS(int, trevolo_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace trevolo::localstorage {

std::optional<std::string> get(const std::string& key) {
    char* text = trevolo_storage_get(key.c_str());
    if (!text)
        return std::nullopt;
    std::string value(text);
    std::free(text);
    return value;
}

bool set(const std::string& key, const std::string& value) {
    return trevolo_storage_set(key.c_str(), value.c_str()) != 0;
}

}  // namespace trevolo::localstorage
