#include "platform/FallbackFileStore.h"

namespace trevolo {

bool FallbackFileStore::exists(const std::string& path) const {
    return kept_.count(path) > 0 || inner_.exists(path);
}

std::vector<std::string> FallbackFileStore::readLines(const std::string& path) const {
    auto it = kept_.find(path);
    return it != kept_.end() ? it->second : inner_.readLines(path);
}

bool FallbackFileStore::largerThan(const std::string& path, std::size_t bytes) const {
    return kept_.count(path) > 0 ? FileStore::largerThan(path, bytes)
                                 : inner_.largerThan(path, bytes);
}

bool FallbackFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    if (inner_.writeLines(path, lines)) {
        kept_.erase(path);
        return true;
    }
    keep(path, lines);
    return false;
}

bool FallbackFileStore::updateLines(const std::string& path, const Change& change) {
    if (auto it = kept_.find(path); it != kept_.end())
        return writeLines(path, change(it->second));
    std::vector<std::string> wanted;
    bool changed = false;
    const bool written = inner_.updateLines(path, [&](std::vector<std::string> lines) {
        wanted = change(std::move(lines));
        changed = true;
        return wanted;
    });
    if (written)
        return true;
    // Not even read (the folder cannot be made): the change starts from what reads show.
    if (!changed)
        wanted = change(exists(path) ? readLines(path) : std::vector<std::string>{});
    keep(path, std::move(wanted));
    return false;
}

void FallbackFileStore::keep(const std::string& path, std::vector<std::string> lines) {
    kept_[path] = std::move(lines);
    if (!failed_) {
        failed_ = true;
        if (listener_)
            listener_();
    }
}

void FallbackFileStore::onFirstFailure(std::function<void()> listener) {
    listener_ = std::move(listener);
    if (failed_ && listener_)
        listener_();
}

}  // namespace trevolo
