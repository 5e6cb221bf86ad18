#include "platform/FileStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace trevolo {

std::string FileStore::parentFolder(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileStore::join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::vector<std::string> FileStore::splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

bool FileStore::largerThan(const std::string& path, std::size_t bytes) const {
    std::size_t size = 0;
    for (const auto& line : readLines(path))
        size += line.size() + 1;
    return size > bytes;
}

bool FileStore::updateLines(const std::string& path, const Change& change) {
    return writeLines(path, change(exists(path) ? readLines(path) : std::vector<std::string>{}));
}

namespace {
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}
}  // namespace

DiskFileStore::DiskFileStore(std::string persistentDataPath)
    : dataPath_(std::move(persistentDataPath)) {}

bool DiskFileStore::exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::string> DiskFileStore::readLines(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return splitLines(buffer.str());
}

bool DiskFileStore::largerThan(const std::string& path, std::size_t bytes) const {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return !ec && size > bytes;
}

namespace {

// The whole text into a new file, on the disk before it returns true.
bool writeSynced(const std::string& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += std::size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A rename is on the disk once its folder is; a folder that cannot be opened or synced
// (some file systems refuse) leaves the rename as durable as the system makes it.
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool DiskFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    if (!writeSynced(temp, joinLines(lines))) {
        std::remove(temp.c_str());
        return false;
    }
    try {
        if (beforeRename)
            beforeRename();
    } catch (...) {
        std::remove(temp.c_str());
        throw;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

namespace {

// An exclusive flock on a folder, released when it goes. Without one (a file system that
// has no locks) the update still runs, as it would have before.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0)
            return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

// A process that no longer runs; one that runs as another user still counts as running.
bool processGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

bool DiskFileStore::updateLines(const std::string& path, const Change& change) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    FolderLock lock(folder);
    std::vector<std::string> lines = exists(path) ? readLines(path) : std::vector<std::string>{};
    return writeLines(path, change(std::move(lines)));
}

void DiskFileStore::removeStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    std::filesystem::directory_iterator it(
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path(), ec);
    if (ec)
        return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // Exactly the name a write makes: the prefix and a process id, digits only.
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(first, last, pid);
        if (error != std::errc() || end != last || *first == '0' || pid <= 0)
            continue;
        if (entry.is_regular_file(ec) && processGone(pid))
            std::filesystem::remove(entry.path(), ec);
    }
}

MemoryFileStore::MemoryFileStore(std::string persistentDataPath)
    : dataPath_(std::move(persistentDataPath)) {}

std::vector<std::string> MemoryFileStore::readLines(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? std::vector<std::string>{} : splitLines(it->second);
}

bool MemoryFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    if (readOnly)
        return false;
    files_[path] = joinLines(lines);
    return true;
}

}  // namespace trevolo
