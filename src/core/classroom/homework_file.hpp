#pragma once
// sim.txt while a transfer writes it: created empty by the header, each data
// datagram appended and reaching the file at once (the homework window may
// read it before the transfer ends), closed at the end. Written through the
// program's FileSystem, so a run on files in memory keeps it there too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace pw {

class HomeworkFile {
  public:
    explicit HomeworkFile(FileSystem& files) : files_(files) {}
    HomeworkFile(const HomeworkFile&) = delete;
    HomeworkFile& operator=(const HomeworkFile&) = delete;

    // Creates path empty, replacing an existing file, and keeps it open.
    IoResult create(const std::string& path);
    IoResult append(std::string_view bytes);
    void close() { file_.reset(); }
    bool isOpen() const { return file_ != nullptr; }
    std::uintmax_t size() const { return size_; }

  private:
    FileSystem& files_;
    std::unique_ptr<AppendingFile> file_;
    std::uintmax_t size_ = 0;
};

}  // namespace pw
