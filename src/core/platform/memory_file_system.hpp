#pragma once
// Files kept in memory: the store, lab files and backups of a run that must
// not touch the disk, such as a fuzzing run, where one execution should cost
// microseconds rather than an fsync, and tests of many small labs.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/file_system.hpp"

namespace pw {

class MemoryFileSystem : public FileSystem {
  public:
    bool exists(const std::string& path) override;
    std::optional<std::string> readAll(const std::string& path, std::string* error) override;
    IoResult replaceAtomically(const std::string& path, const std::string& content) override;
    IoResult copy(const std::string& from, const std::string& to) override;
    IoResult remove(const std::string& path) override;
    std::optional<std::uintmax_t> sizeOf(const std::string& path) override;
    std::unique_ptr<AppendingFile> createForAppending(const std::string& path,
                                                      std::string* error) override;
    // The lock is a path held in this object: destroying the FileLock takes
    // it out again, so the FileLock must be destroyed before this file system.
    std::unique_ptr<FileLock> lockExclusively(const std::string& path, std::string* error) override;

    // Every file gone, the count of rewrites and the held locks kept.
    void clear() { files_.clear(); }

    int writes = 0;  // file rewrites so far

  private:
    std::map<std::string, std::string> files_;
    std::set<std::string> heldLocks_;
};

}  // namespace pw
