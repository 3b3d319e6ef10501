#pragma once
// Whether a folder may become the homework share. The share is writable by
// every student as a guest, so the folder must be one the teacher made for
// the submissions: not a system folder, not a home folder, not root's, and
// its path must read back from smb.conf exactly as it was written.

#include <optional>
#include <string>
#include <string_view>

namespace pw::classroom {

// Why smb.conf cannot hold `value` as the value of a setting, or nullopt.
std::optional<std::string> unsafeValueCharacters(std::string_view value);
// Why smb.conf cannot hold `path` as a share's path line, or nullopt.
std::optional<std::string> unsafePathCharacters(std::string_view path);

// Why the canonical `folder` belongs to the system rather than to the
// submissions, or nullopt.
std::optional<std::string> systemFolder(std::string_view folder);

// The outcome of checking a folder named on the command line.
struct ShareFolder {
    std::string path;      // canonical
    std::string owner;     // the user Samba writes the submissions as
    std::string fault;     // why it is refused; empty when it may be shared
    bool missing = false;  // no such folder (a failure rather than a refusal)
};

ShareFolder checkShareFolder(const std::string& argument);

}  // namespace pw::classroom
