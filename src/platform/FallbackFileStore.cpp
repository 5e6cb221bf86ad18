#include "platform/FallbackFileStore.h"

namespace trevolo {

bool FallbackFileStore::exists(const std::string& path) const {
    return kept_.count(path) > 0 || inner_.exists(path);
}

std::vector<std::string> FallbackFileStore::readLines(const std::string& path) const {
    auto it = kept_.find(path);
    return it != kept_.end() ? it->second : inner_.readLines(path);
}

bool FallbackFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    if (inner_.writeLines(path, lines)) {
        kept_.erase(path);
        return true;
    }
    kept_[path] = lines;
    if (!failed_) {
        failed_ = true;
        if (listener_)
            listener_();
    }
    return false;
}

void FallbackFileStore::onFirstFailure(std::function<void()> listener) {
    listener_ = std::move(listener);
    if (failed_ && listener_)
        listener_();
}

}  // namespace trevolo
