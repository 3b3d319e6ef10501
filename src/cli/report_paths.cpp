/*
 * Decides before grading whether every requested report path may be written. refusalOfReports
 * first records the identity (device and inode) of the graded folder, of every entry it holds with
 * links followed, and of the script or of standard input. It then checks each report in turn with
 * refusalOf and returns the first refusal. Each report's resolved landing path goes into a shared
 * list, so a later report is refused when it lands where an earlier one already does. A refused
 * path gives status 2, while a missing folder or a path that may not be written gives 1.
 */
#include "report_paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "report_text.hpp"

namespace pw::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kRefused = 2;
constexpr int kUnwritable = 1;
// Following more than this many links in a row is treated the same as a loop.
constexpr int kMostLinks = 40;

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

// Always returns an identity; only the path overload can fail, when stat does.
std::optional<Identity> identityOf(const struct stat& st) {
    return Identity{st.st_dev, st.st_ino};
}

std::optional<Identity> identityOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

// The file a report at `path` lands on: links are followed as saving over
// them does (the file a link names is replaced, the link stays), also to a
// name that does not exist yet. nullopt for a loop of links.
std::optional<fs::path> landingOf(const fs::path& path) {
    fs::path target = path;
    // Each step reads one link, and a relative target is resolved against the link's own folder:
    // "out/r.csv" naming "../x.csv" leads to "out/../x.csv".
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code ec;
        // A name that does not exist is not a link, so it is returned as the landing and the
        // report can create it.
        if (!fs::is_symlink(fs::symlink_status(target, ec)))
            return target;
        const fs::path named = fs::read_symlink(target, ec);
        if (ec)
            return std::nullopt;
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    return std::nullopt;
}

ReportRefusal failure(int status, const ReportRequest& report, const std::string& why) {
    // The message names the option and the escaped path, then the reason, and always ends by
    // saying that nothing was graded.
    return {status, "pathwick-lab: " + report.option + " " + escapedText(report.path) + ": " + why +
                        "; no file was graded"};
}

ReportRefusal refused(const ReportRequest& report, const std::string& why) {
    return failure(kRefused, report, why);
}

// The one report's refusal, or nullopt. `taken` holds the files the reports
// before it land on.
std::optional<ReportRefusal> refusalOf(const ReportRequest& report, const Identity& folder,
                                       const std::vector<Identity>& submissions,
                                       const std::optional<Identity>& script,
                                       std::vector<std::pair<fs::path, std::string>>& taken) {
    const auto landing = landingOf(report.path);
    if (!landing)
        return refused(report, "its links go round in a circle");
    std::error_code ec;
    // A bare file name has no parent path, so the current folder "." stands in for it.
    const fs::path parent = landing->has_parent_path() ? landing->parent_path() : fs::path(".");
    const auto parentIdentity = identityOf(parent);
    if (!parentIdentity || !fs::is_directory(parent, ec))
        return failure(kUnwritable, report, "its folder does not exist");
    // The folders are compared by identity, so any spelling of the graded folder, or a link to it,
    // is caught.
    if (*parentIdentity == folder)
        return refused(report, "it would lie in the graded folder and be graded next time");
    struct stat st {};
    // The landing is no longer a link, so stat describes the file that would actually be replaced.
    const bool exists = ::stat(landing->c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return refused(report, "it is a folder");
        if (S_ISFIFO(st.st_mode))
            return refused(report, "it is a pipe");
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return refused(report, "it is a device");
        if (!S_ISREG(st.st_mode))
            return refused(report, "it is not a regular file");
        const Identity identity = *identityOf(st);
        // The landing is refused when it is the script's own file, or one that stdin reads from,
        // or any entry of the graded folder, so it can never be overwritten by a report.
        if (script && identity == *script)
            return refused(report, "it is the grading script");
        for (const auto& submission : submissions) {
            if (identity == submission)
                return refused(report, "it is a file of the graded folder");
        }
    }
    // Two reports on one file: the second would replace the first.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(*landing, ec), ec);
    for (const auto& [path, option] : taken) {
        if (path == resolved)
            return refused(report, "it is the file " + option + " writes too");
    }
    taken.emplace_back(resolved, report.option);
    // An existing file must itself be writable; a new one needs write permission on its folder.
    // access tests against the real user id.
    if (exists ? ::access(landing->c_str(), W_OK) != 0 : ::access(parent.c_str(), W_OK) != 0)
        return failure(kUnwritable, report, "it may not be written");
    return std::nullopt;
}

}  // namespace

std::optional<ReportRefusal> refusalOfReports(const std::vector<ReportRequest>& reports,
                                              const std::string& folder,
                                              const std::optional<std::string>& script) {
    const auto folderIdentity = identityOf(folder);
    if (!folderIdentity)
        return std::nullopt;  // the folder's own check reports it
    // Every file the folder names, links followed: none may be overwritten.
    std::vector<Identity> submissions;
    std::error_code ec;
    // Iteration ends quietly on an error, and entries that stat cannot reach, such as dangling
    // links, are left out of the protected set.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const auto identity = identityOf(it->path()))
            submissions.push_back(*identity);
    }
    std::optional<Identity> scriptIdentity;
    struct stat st {};
    // Without a script path, whatever file standard input reads from is protected as the script
    // is.
    if (script ? ::stat(script->c_str(), &st) == 0 : ::fstat(STDIN_FILENO, &st) == 0)
        scriptIdentity = identityOf(st);
    std::vector<std::pair<fs::path, std::string>> taken;
    for (const auto& report : reports) {
        if (auto refusal = refusalOf(report, *folderIdentity, submissions, scriptIdentity, taken))
            return refusal;
    }
    return std::nullopt;
}

}  // namespace pw::cli
