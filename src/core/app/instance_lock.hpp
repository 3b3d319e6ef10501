#pragma once
// One running copy per program folder: two copies in one folder would delete
// each other's store. The lock is an advisory lock on a file in the folder and
// is released when the holder ends, however it ends.

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The lock file in the program folder.
inline constexpr std::string_view kLockFileName = ".pathwick.lock";

class InstanceLock {
  public:
    // The lock, or nullopt when another copy holds it (or the folder cannot hold
    // a lock file; *error then says why).
    static std::optional<InstanceLock> acquire(const std::string& programFolder,
                                               std::string* error);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace pw
