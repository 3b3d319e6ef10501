#pragma once
// Running pathwick-classroom as a teacher would, a scratch folder, and a UDP
// listener on 127.0.0.1 that records what the tool sends.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pw::test {

struct ToolRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// pathwick-classroom with `args` after the program name.
ToolRun runClassroom(const std::vector<std::string>& args);

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& path, const std::string& content);

class LoopbackListener {
  public:
    LoopbackListener();  // bound to 127.0.0.1 on a port of the kernel's choice
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::uint16_t port() const { return port_; }
    // The datagrams that arrive: `expected` of them, waiting up to a few
    // seconds for each, then any that follow within a short quiet spell.
    std::vector<std::string> receive(std::size_t expected);

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace pw::test
