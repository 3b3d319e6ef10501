/*
 * Takes the exclusive lock on kLockFileName appended directly to the program folder, so the folder
 * path must end in its separator.
 */
#include "app/instance_lock.hpp"

namespace pw {

std::optional<InstanceLock> InstanceLock::acquire(FileSystem& files,
                                                  const std::string& programFolder,
                                                  std::string* error) {
    auto lock = files.lockExclusively(programFolder + std::string(kLockFileName), error);
    if (!lock)
        return std::nullopt;
    return InstanceLock(std::move(lock));
}

}  // namespace pw
