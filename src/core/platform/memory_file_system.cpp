#include "platform/memory_file_system.hpp"

namespace pw {

namespace {
constexpr const char* kNoSuchFile = "没有这个文件";
}

bool MemoryFileSystem::exists(const std::string& path) {
    return files_.count(path) > 0;
}

std::optional<std::string> MemoryFileSystem::readAll(const std::string& path, std::string* error) {
    const auto it = files_.find(path);
    if (it == files_.end()) {
        if (error)
            *error = kNoSuchFile;
        return std::nullopt;
    }
    return it->second;
}

IoResult MemoryFileSystem::replaceAtomically(const std::string& path, const std::string& content) {
    files_[path] = content;
    ++writes;
    return IoResult::success();
}

IoResult MemoryFileSystem::copy(const std::string& from, const std::string& to) {
    const auto it = files_.find(from);
    if (it == files_.end())
        return IoResult::failure(kNoSuchFile);
    files_[to] = it->second;
    return IoResult::success();
}

IoResult MemoryFileSystem::remove(const std::string& path) {
    files_.erase(path);
    return IoResult::success();
}

std::optional<std::uintmax_t> MemoryFileSystem::sizeOf(const std::string& path) {
    const auto it = files_.find(path);
    if (it == files_.end())
        return std::nullopt;
    return it->second.size();
}

}  // namespace pw
