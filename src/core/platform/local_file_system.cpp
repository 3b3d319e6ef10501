#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_system.hpp"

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
            *error = "这不是一个普通文件";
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
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The temporary file lies beside the target, so the rename never crosses file systems.
    std::string name = ".";
    name.append(target.filename().string()).append(".XXXXXX");
    std::string pattern = (folder / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return IoResult::failure(reason(errno));
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !written) {
        const int err = written ? errno : writeErr;
        ::unlink(pattern.c_str());
        return IoResult::failure(reason(err));
    }
    ::chmod(pattern.c_str(), 0644);
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(pattern.c_str());
        return IoResult::failure(reason(err));
    }
    return IoResult::success();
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

IoResult LocalFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return IoResult::failure(reason(errno));
    return IoResult::success();
}

}  // namespace pw
