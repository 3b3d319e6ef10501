#pragma once
// The entries of a folder of submissions, in name order: the regular files to
// grade, and everything else with the reason it is skipped. A symbolic link
// is followed only to a regular file inside the folder, so a link can neither
// bring in a file from elsewhere nor make an entry vanish from the report.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace pw::cli {

struct FolderEntry {
    std::string name;            // the entry's own name in the folder
    std::filesystem::path file;  // what to grade; empty when skipped
    std::string skipped;         // why it is not graded, when `file` is empty
};

// Every entry of `folder` (sorted by name); `ec` is set when the folder
// cannot be read.
std::vector<FolderEntry> entriesOf(const std::filesystem::path& folder, std::error_code& ec);

}  // namespace pw::cli
