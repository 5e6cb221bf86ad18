#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace trevolo {

// Key-value store of ints and texts kept across runs. A missing int reads 0.
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual int getInt(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
};

class MemoryPreferences : public Preferences {
  public:
    int getInt(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;

    const std::map<std::string, int>& ints() const { return ints_; }
    const std::map<std::string, std::string>& strings() const { return strings_; }

  protected:
    virtual void changed() {}
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};

class FileStore;

// Preferences kept as a JSON file, rewritten atomically on every change. A damaged file
// is ignored and replaced at the next change; in a file that parses, only the damaged
// values are (a stray byte that is not UTF-8 damages the key or text holding it).
class FilePreferences : public MemoryPreferences {
  public:
    // A file larger than this is not the game's: it is ignored as damaged.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024;

    FilePreferences(FileStore& files, std::string path);

  private:
    void changed() override;
    FileStore& files_;
    std::string path_;
};

}  // namespace trevolo
