#pragma once
// The classroom server's homework share `qov$`. The desktop program reaches it
// over SMB off the GUI thread; the runner over SMB or in a folder standing in
// for the server.

#include <functional>
#include <string>

#include "platform/file_system.hpp"

namespace pw {

inline constexpr std::string_view kShareName = "qov$";

class HomeworkShare {
  public:
    virtual ~HomeworkShare() = default;
    // Writes `content` as the file `fileName` of the share on `server` (a host
    // name, maybe with ":port"), replacing an existing file. `done` is called
    // once with the outcome, on the thread that called put, now or later; a
    // server that does not answer is given up within a few seconds.
    virtual void put(const std::string& server, const std::string& fileName, std::string content,
                     std::function<void(IoResult)> done) = 0;
};

// The file as students see it: \\server\qov$\fileName.
std::string sharePath(const std::string& server, const std::string& fileName);

}  // namespace pw
