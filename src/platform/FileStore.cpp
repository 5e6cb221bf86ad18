#include "platform/FileStore.h"

#include <unistd.h>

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

bool DiskFileStore::writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << joinLines(lines);
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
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
    return true;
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
