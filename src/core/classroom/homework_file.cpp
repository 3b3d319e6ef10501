#include "classroom/homework_file.hpp"

#include <cerrno>
#include <cstring>

namespace pw {

namespace {

std::string reason(int err) {
    switch (err) {
        case ENOENT:
            return "文件夹不存在";
        case EACCES:
        case EPERM:
            return "没有访问权限";
        case ENOSPC:
            return "磁盘已满";
        case EISDIR:
            return "这是一个文件夹，不是文件";
        default:
            return std::strerror(err);
    }
}

}  // namespace

IoResult HomeworkFile::create(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        return IoResult::failure(reason(errno));
    size_ = 0;
    return IoResult::success();
}

IoResult HomeworkFile::append(std::string_view bytes) {
    if (!file_)
        return IoResult::failure("文件没有打开");
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
        std::fflush(file_) != 0)
        return IoResult::failure(reason(errno));
    size_ += bytes.size();
    return IoResult::success();
}

void HomeworkFile::close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

}  // namespace pw
