#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/FileStore.h"

namespace trevolo {

// A store in front of another: what the other cannot write is kept in memory and read back
// from there for the rest of the run, so counters still count when nothing can be saved.
// A failed write still returns false (the caller logs it as before); the first failure is
// reported once to whoever listens.
class FallbackFileStore : public FileStore {
  public:
    explicit FallbackFileStore(FileStore& inner) : inner_(inner) {}

    std::string persistentDataPath() const override { return inner_.persistentDataPath(); }
    bool exists(const std::string& path) const override;
    std::vector<std::string> readLines(const std::string& path) const override;
    bool largerThan(const std::string& path, std::size_t bytes) const override;
    bool writeLines(const std::string& path, const std::vector<std::string>& lines) override;
    // The other store's own step (its lock held) while it can write; kept lines after.
    bool updateLines(const std::string& path, const Change& change) override;
    void removeStaleTemporaries(const std::string& path) override {
        inner_.removeStaleTemporaries(path);
    }

    bool writeFailed() const { return failed_; }
    // Called once, at the first failed write; at once when one has already failed.
    void onFirstFailure(std::function<void()> listener);

  private:
    void keep(const std::string& path, std::vector<std::string> lines);

    FileStore& inner_;
    std::map<std::string, std::vector<std::string>> kept_;
    bool failed_ = false;
    std::function<void()> listener_;
};

}  // namespace trevolo
