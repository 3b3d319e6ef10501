#pragma once
// Files kept in memory: the store, lab files and backups of a run that must
// not touch the disk, such as a fuzzing run, where one execution should cost
// microseconds rather than an fsync, and tests of many small labs.

#include <map>
#include <optional>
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

    // Every file gone, the count of rewrites kept.
    void clear() { files_.clear(); }

    int writes = 0;  // file rewrites so far

  private:
    std::map<std::string, std::string> files_;
};

}  // namespace pw
