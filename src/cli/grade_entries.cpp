/*
 * Lists a folder of submissions for grading, sorted by name. Each entry is examined with lstat:
 * regular files are graded, symbolic links go through followLink, and anything else gets a skip
 * reason from kindOf. A link counts only when its fully resolved target is a regular file lying
 * inside the folder's canonical path.
 */
#include "grade_entries.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pw::cli {

namespace {

namespace fs = std::filesystem;

// What an entry that is not a regular file is, as the skipped line says it.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Both paths are canonical. For folder /a/b, target /a/b/x gives "x" (inside), and /a/c gives
// "../c" (outside). An empty result or "." means the target is not a file below the folder.
bool inside(const fs::path& target, const fs::path& folder) {
    const fs::path relative = target.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// Follows a link: the regular file inside `folder` it leads to, or why it is
// skipped. Reading a file from elsewhere would grade what no student handed in.
FolderEntry followLink(const fs::path& link, const fs::path& folder, FolderEntry entry) {
    std::error_code ec;
    // Canonical resolves every link level, so a loop is reported as too many levels.
    const fs::path target = fs::canonical(link, ec);
    if (ec) {
        entry.skipped = ec == std::errc::too_many_symbolic_link_levels
                            ? "a link that leads round in a circle"
                            : "a broken link";
        return entry;
    }
    struct stat st {};
    // stat follows the link, unlike lstat in entriesOf.
    if (::stat(target.c_str(), &st) != 0) {
        entry.skipped = std::string("a link whose file cannot be read: ") + std::strerror(errno);
        return entry;
    }
    if (!S_ISREG(st.st_mode)) {
        entry.skipped = "a link to " + kindOf(st.st_mode);
        return entry;
    }
    if (!inside(target, folder)) {
        entry.skipped = "a link to " + target.string() + ", outside the folder";
        return entry;
    }
    entry.file = target;
    return entry;
}

}  // namespace

std::vector<FolderEntry> entriesOf(const fs::path& folder, std::error_code& ec) {
    std::vector<FolderEntry> entries;
    // Link targets come back canonical, so the folder is made canonical too before inside()
    // compares them.
    const fs::path canonicalFolder = fs::canonical(folder, ec);
    if (ec)
        return entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        FolderEntry entry;
        entry.name = it->path().filename().string();
        struct stat st {};
        // lstat keeps a link as a link instead of reporting its target.
        if (::lstat(it->path().c_str(), &st) != 0)
            entry.skipped = std::string("cannot be read: ") + std::strerror(errno);
        else if (S_ISREG(st.st_mode))
            entry.file = it->path();
        else if (S_ISLNK(st.st_mode))
            entry = followLink(it->path(), canonicalFolder, std::move(entry));
        else
            entry.skipped = kindOf(st.st_mode);
        entries.push_back(std::move(entry));
    }
    // The directory iterator's order is unspecified, so entries are sorted by name.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace pw::cli
