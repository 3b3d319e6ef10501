#pragma once
// Hand-ins to the classroom server's share, copied by the program
// pathwick-share-copy: the programs students start never load libsmbclient
// (it costs them a hundred libraries at every start), and a copy that hangs on
// a slow server ends the moment its process is ended.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "classroom/homework_share.hpp"

namespace pw {

// A whole copy, however many requests it takes, is given up after this long.
inline constexpr std::chrono::milliseconds kShareCopyDeadline{15000};

inline constexpr std::string_view kShareCopyProgram = "pathwick-share-copy";

// The copy program installed with this program: in ../libexec/pathwick beside
// the program's folder (installed, and in the build tree), or in the program's
// own folder (an unpacked folder); nullopt when there is none.
std::optional<std::string> shareCopyProgram();

// Runs `program` to copy content to \\server\qov$\fileName, waiting until it is
// done, the deadline has passed or *cancelled turns true; the copy program is
// ended in the two last cases. Safe to call from any thread.
IoResult copyThroughProgram(const std::string& program, const std::string& server,
                            const std::string& fileName, const std::string& content,
                            std::chrono::milliseconds deadline = kShareCopyDeadline,
                            const std::atomic<bool>* cancelled = nullptr);

// The same with the installed copy program, or a failure saying it is missing.
IoResult copyToShare(const std::string& server, const std::string& fileName,
                     const std::string& content, const std::atomic<bool>* cancelled = nullptr);

// Blocks the calling thread for the copy; the runner uses it as it stands, the
// desktop program runs it off the GUI thread.
class SmbShare : public HomeworkShare {
  public:
    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override {
        done(copyToShare(server, fileName, content));
    }
};

}  // namespace pw
