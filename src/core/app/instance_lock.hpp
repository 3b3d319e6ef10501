#pragma once
// One running copy per program folder: two copies in one folder would delete
// each other's store. The lock is an exclusive lock on a file in the folder,
// taken through the program's FileSystem; on disk the system releases it when
// the holder ends, however it ends.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.hpp"

namespace pw {

// The lock file in the program folder.
inline constexpr std::string_view kLockFileName = ".pathwick.lock";

class InstanceLock {
  public:
    // The lock, or nullopt when another copy holds it (or the folder cannot hold
    // a lock file; *error then says why). The lock must not outlive `files`.
    static std::optional<InstanceLock> acquire(FileSystem& files, const std::string& programFolder,
                                               std::string* error);

  private:
    explicit InstanceLock(std::unique_ptr<FileLock> lock) : lock_(std::move(lock)) {}
    std::unique_ptr<FileLock> lock_;
};

}  // namespace pw
