#pragma once
#include <string>
#include <vector>

#include "platform/FileStore.h"

namespace trevolo {

// Files kept in the page's localStorage, one entry per path. Replacing an entry is a
// single step, so a closed tab never leaves a half-written file.
class WebFileStore : public FileStore {
  public:
    static constexpr const char* kDataPath = "/trevolo/data";
    static constexpr const char* kKeyPrefix = "trevolo:";

    std::string persistentDataPath() const override { return kDataPath; }
    bool exists(const std::string& path) const override;
    std::vector<std::string> readLines(const std::string& path) const override;
    bool writeLines(const std::string& path, const std::vector<std::string>& lines) override;
};

}  // namespace trevolo
