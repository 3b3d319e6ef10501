/*
 * Implements the file-system interface over a map from path to content, with no disk access:
 * reads, writes, copies and removals act on map entries directly. replaceAtomically and
 * createForAppending raise the public writes count; copy does not. Appending files and locks keep
 * references into this object's map and lock set, so they depend on it staying alive. A lock is a
 * path in the held set, and a second lock on a held path fails until the first FileLock is
 * destroyed.
 */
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
    // Creates the entry when missing and otherwise overwrites the whole content in one step, so no
    // half-written state can be seen.
    files_[path] = content;
    ++writes;
    return IoResult::success();
}

namespace {

// Appends to the file's entry, looked up each time: the file may be removed
// or the whole file system cleared while it is written.
class MemoryAppendingFile : public AppendingFile {
  public:
    MemoryAppendingFile(std::map<std::string, std::string>& files, std::string path)
        : files_(files), path_(std::move(path)) {}
    IoResult append(std::string_view bytes) override {
        // operator[] recreates an entry that remove() or clear() took away since creation, so
        // later appends start a new empty file instead of failing.
        files_[path_].append(bytes);
        return IoResult::success();
    }

  private:
    std::map<std::string, std::string>& files_;
    std::string path_;
};

}  // namespace

std::unique_ptr<AppendingFile> MemoryFileSystem::createForAppending(const std::string& path,
                                                                    std::string* /*error*/) {
    // Truncates an existing file or creates an empty one, as fopen with "wb" does in
    // LocalFileSystem; this cannot fail, so error is never set.
    files_[path].clear();
    ++writes;
    return std::make_unique<MemoryAppendingFile>(files_, path);
}

IoResult MemoryFileSystem::copy(const std::string& from, const std::string& to) {
    const auto it = files_.find(from);
    if (it == files_.end())
        return IoResult::failure(kNoSuchFile);
    files_[to] = it->second;
    return IoResult::success();
}

IoResult MemoryFileSystem::remove(const std::string& path) {
    // A missing path is no error, as LocalFileSystem::remove ignores ENOENT.
    files_.erase(path);
    return IoResult::success();
}

namespace {

class MemoryFileLock : public FileLock {
  public:
    MemoryFileLock(std::set<std::string>& held, std::string path)
        : held_(held), path_(std::move(path)) {}
    // Frees the path so that a later lockExclusively on it succeeds.
    ~MemoryFileLock() override { held_.erase(path_); }
    MemoryFileLock(const MemoryFileLock&) = delete;
    MemoryFileLock& operator=(const MemoryFileLock&) = delete;

  private:
    std::set<std::string>& held_;
    std::string path_;
};

}  // namespace

std::unique_ptr<FileLock> MemoryFileSystem::lockExclusively(const std::string& path,
                                                            std::string* error) {
    // insert reports false for a path already held; the error is left empty, as
    // LocalFileSystem::lockExclusively leaves it when another holder has the lock.
    if (!heldLocks_.insert(path).second) {
        if (error)
            error->clear();
        return nullptr;
    }
    // The lock file is made as on disk; its content is never touched.
    files_.try_emplace(path);
    return std::make_unique<MemoryFileLock>(heldLocks_, path);
}

std::optional<std::uintmax_t> MemoryFileSystem::sizeOf(const std::string& path) {
    const auto it = files_.find(path);
    if (it == files_.end())
        return std::nullopt;
    // The size in bytes of the stored content; a missing path gives nullopt rather than zero.
    return it->second.size();
}

}  // namespace pw
