#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/file_system.hpp"

#include <cstdio>

namespace pw {

namespace fs = std::filesystem;

namespace {

// The reasons a user meets most, in the language of the main window's messages.
std::string reason(int err) {
    switch (err) {
        case ENOENT:
            return "文件或文件夹不存在";
        case EACCES:
        case EPERM:
            return "没有访问权限";
        case ENOSPC:
            return "磁盘已满";
        case EROFS:
            return "磁盘是只读的";
        case EISDIR:
            return "这是一个文件夹，不是文件";
        default:
            return std::strerror(err);
    }
}

constexpr int kMostLinks = 40;
constexpr std::size_t kTemporarySuffix = 6;  // the "XXXXXX" of mkstemp
constexpr const char* kNotARegularFile = "这不是一个普通文件";

// What an existing file keeps when it is saved over.
struct Keep {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// Writes all bytes to fd; false with errno set on failure.
bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces path by a new file holding content: written beside it, synced, then
// renamed over it, so that a crash or a full disk never leaves a half-written
// file. The new file has `keep`'s permissions and owner, or 0644.
IoResult replaceFile(const std::string& path, const std::string& content,
                     std::optional<Keep> keep) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The temporary file lies beside the target, so the rename never crosses file systems.
    std::string name = ".";
    name.append(target.filename().string()).append(".XXXXXX");
    std::string pattern = (folder / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return IoResult::failure(reason(errno));
    if (keep && (keep->owner != ::geteuid() || keep->group != ::getegid())) {
        // Only possible for the superuser; otherwise the file becomes the saver's.
        [[maybe_unused]] const int ignored = ::fchown(fd, keep->owner, keep->group);
    }
    ::fchmod(fd, keep ? keep->mode : 0644);
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !written) {
        const int err = written ? errno : writeErr;
        ::unlink(pattern.c_str());
        return IoResult::failure(reason(err));
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(pattern.c_str());
        return IoResult::failure(reason(err));
    }
    return IoResult::success();
}

}  // namespace

bool LocalFileSystem::exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> LocalFileSystem::readAll(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (error)
            *error = reason(ENOENT);
        return std::nullopt;
    }
    if (fs::is_directory(path, ec)) {
        if (error)
            *error = reason(EISDIR);
        return std::nullopt;
    }
    // A device or a pipe may never end; only regular files are read.
    if (!fs::is_regular_file(path, ec)) {
        if (error)
            *error = kNotARegularFile;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = reason(errno);
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        if (error)
            *error = "文件无法读取";
        return std::nullopt;
    }
    return buffer.str();
}

IoResult LocalFileSystem::replaceAtomically(const std::string& path, const std::string& content) {
    return replaceFile(path, content, std::nullopt);
}

IoResult LocalFileSystem::saveOver(const std::string& path, const std::string& content) {
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return replaceFile(target, content, std::nullopt);
            return IoResult::failure(reason(errno));
        }
        if (S_ISLNK(st.st_mode)) {
            // The file the link names is saved, and the link stays.
            if (links == kMostLinks)
                return IoResult::failure(reason(ELOOP));
            std::error_code ec;
            const fs::path named = fs::read_symlink(target, ec);
            if (ec)
                return IoResult::failure(reason(ec.value()));
            target =
                (named.is_absolute() ? named : fs::path(target).parent_path() / named).string();
            continue;
        }
        // A folder, a device or a pipe is never replaced by a file.
        if (S_ISDIR(st.st_mode))
            return IoResult::failure(reason(EISDIR));
        if (!S_ISREG(st.st_mode))
            return IoResult::failure(kNotARegularFile);
        // Renaming over a file needs only the folder's permission: the file's
        // own decides, as if it were written in place.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return IoResult::failure(reason(errno));
        return replaceFile(target, content, Keep{st.st_mode & 07777, st.st_uid, st.st_gid});
    }
}

void LocalFileSystem::removeLeftoverTemporaries(const std::string& path) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The names replaceFile gives: "." + the file's name + "." + six characters of mkstemp.
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kTemporarySuffix || !name.starts_with(prefix))
            continue;
        const bool suffixFromMkstemp =
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code kind;
        if (suffixFromMkstemp && entry.is_regular_file(kind) && !entry.is_symlink(kind))
            ::unlink(entry.path().c_str());
    }
}

bool LocalFileSystem::sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    // A path that does not exist yet may still lead to the other one.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ca.empty() && ca == cb;
}

IoResult LocalFileSystem::copy(const std::string& from, const std::string& to) {
    std::string error;
    const auto content = readAll(from, &error);
    if (!content)
        return IoResult::failure(error);
    return replaceAtomically(to, *content);
}

std::optional<std::uintmax_t> LocalFileSystem::sizeOf(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return size;
}

namespace {

class LocalAppendingFile : public AppendingFile {
  public:
    explicit LocalAppendingFile(std::FILE* file) : file_(file) {}
    ~LocalAppendingFile() override { std::fclose(file_); }
    LocalAppendingFile(const LocalAppendingFile&) = delete;
    LocalAppendingFile& operator=(const LocalAppendingFile&) = delete;

    IoResult append(std::string_view bytes) override {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
            std::fflush(file_) != 0)
            return IoResult::failure(reason(errno));
        return IoResult::success();
    }

  private:
    std::FILE* file_;
};

}  // namespace

std::unique_ptr<AppendingFile> LocalFileSystem::createForAppending(const std::string& path,
                                                                   std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = reason(errno);
        return nullptr;
    }
    return std::make_unique<LocalAppendingFile>(file);
}

namespace {

class LocalFileLock : public FileLock {
  public:
    explicit LocalFileLock(int fd) : fd_(fd) {}
    ~LocalFileLock() override { ::close(fd_); }
    LocalFileLock(const LocalFileLock&) = delete;
    LocalFileLock& operator=(const LocalFileLock&) = delete;

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<FileLock> LocalFileSystem::lockExclusively(const std::string& path,
                                                           std::string* error) {
    // A link in its place is refused rather than followed: opening it would
    // create or lock whatever file it names.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (error)
            *error = err == EWOULDBLOCK ? "" : path + ": " + std::strerror(err);
        return nullptr;
    }
    return std::make_unique<LocalFileLock>(fd);
}

IoResult LocalFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return IoResult::failure(reason(errno));
    return IoResult::success();
}

}  // namespace pw
