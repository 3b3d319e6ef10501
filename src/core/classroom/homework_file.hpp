#pragma once
// sim.txt while a transfer writes it: created empty by the header, each data
// datagram appended and flushed at once (the homework window may read it before
// the transfer ends), closed at the end.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace pw {

class HomeworkFile {
  public:
    HomeworkFile() = default;
    HomeworkFile(const HomeworkFile&) = delete;
    HomeworkFile& operator=(const HomeworkFile&) = delete;
    ~HomeworkFile() { close(); }

    // Creates path empty, replacing an existing file, and keeps it open.
    IoResult create(const std::string& path);
    IoResult append(std::string_view bytes);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    std::uintmax_t size() const { return size_; }

  private:
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

}  // namespace pw
