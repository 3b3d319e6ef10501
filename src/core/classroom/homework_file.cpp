/*
 * Writes sim.txt through the program's FileSystem and keeps count of the bytes it has written
 * since the last create.
 */
#include "classroom/homework_file.hpp"

namespace pw {

IoResult HomeworkFile::create(const std::string& path) {
    // Any file still open is closed first. size_ is reset only when the new file opens.
    close();
    std::string error;
    file_ = files_.createForAppending(path, &error);
    if (!file_)
        return IoResult::failure(error);
    size_ = 0;
    return IoResult::success();
}

IoResult HomeworkFile::append(std::string_view bytes) {
    if (!file_)
        return IoResult::failure("文件没有打开");
    const IoResult written = file_->append(bytes);
    if (written.ok)
        size_ += bytes.size();
    return written;
}

}  // namespace pw
