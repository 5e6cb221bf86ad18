#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace trevolo {

// The app's files. Writes are atomic: a temporary file renamed over the old one, so a
// crash never leaves a half-written file. A failed write returns false and logs nothing;
// the caller decides what to say.
class FileStore {
  public:
    virtual ~FileStore() = default;
    virtual std::string persistentDataPath() const = 0;
    virtual bool exists(const std::string& path) const = 0;
    // Lines without their ends; LF, CR LF and CR all end a line.
    virtual std::vector<std::string> readLines(const std::string& path) const = 0;
    // Whether the file holds more than `bytes` bytes, without reading a big one whole.
    virtual bool largerThan(const std::string& path, std::size_t bytes) const;
    // Each line followed by "\n"; false when the file could not be written.
    virtual bool writeLines(const std::string& path, const std::vector<std::string>& lines) = 0;
    // Reads the lines (none when the file does not exist), changes them and writes them back
    // as one step that no other process doing the same on the same folder interleaves with.
    // False when the file could not be written.
    using Change = std::function<std::vector<std::string>(std::vector<std::string>)>;
    virtual bool updateLines(const std::string& path, const Change& change);
    // Deletes what an interrupted write of `path` left behind; nothing where writes leave
    // nothing behind.
    virtual void removeStaleTemporaries(const std::string& /*path*/) {}

    static std::string parentFolder(const std::string& path);
    static std::string join(const std::string& folder, const std::string& name);
    static std::vector<std::string> splitLines(const std::string& text);
};

// Real files under a data folder.
class DiskFileStore : public FileStore {
  public:
    explicit DiskFileStore(std::string persistentDataPath);
    std::string persistentDataPath() const override { return dataPath_; }
    bool exists(const std::string& path) const override;
    std::vector<std::string> readLines(const std::string& path) const override;
    bool largerThan(const std::string& path, std::size_t bytes) const override;
    // The file and then its folder are synced to the disk before and after the rename, so a
    // power cut leaves the old file or the new one, never an empty one.
    bool writeLines(const std::string& path, const std::vector<std::string>& lines) override;
    // Holds an advisory lock (flock) on the file's folder from the read to the rename.
    bool updateLines(const std::string& path, const Change& change) override;
    // A write goes through "NAME.tmpPID"; such a file whose process is gone is removed.
    void removeStaleTemporaries(const std::string& path) override;

    // Runs between writing the temporary file and the rename; tests use it to interrupt.
    std::function<void()> beforeRename;

  private:
    std::string dataPath_;
};

// Files kept in memory (tests and headless runs without a data folder).
class MemoryFileStore : public FileStore {
  public:
    explicit MemoryFileStore(std::string persistentDataPath = "/data/trevolo/data");
    std::string persistentDataPath() const override { return dataPath_; }
    bool exists(const std::string& path) const override { return files_.count(path) > 0; }
    std::vector<std::string> readLines(const std::string& path) const override;
    bool writeLines(const std::string& path, const std::vector<std::string>& lines) override;

    std::map<std::string, std::string>& contents() { return files_; }
    bool readOnly = false;

  private:
    std::string dataPath_;
    std::map<std::string, std::string> files_;
};

}  // namespace trevolo
