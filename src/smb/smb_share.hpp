#pragma once
// The homework share reached over SMB (libsmbclient): \\server\qov$\file is
// smb://server/qov$/file, written as guest.

#include <string>

#include "classroom/homework_share.hpp"

namespace pw {

// How long one request may wait for the server before the copy is given up.
inline constexpr int kShareTimeoutMs = 4000;

// Writes content as fileName on the share, blocking until done or given up.
IoResult copyToSmbShare(const std::string& server, const std::string& fileName,
                        const std::string& content, int timeoutMs = kShareTimeoutMs);

// smb://server/qov$/fileName with the file name percent-encoded.
std::string smbUrl(const std::string& server, const std::string& fileName);

// Blocks the calling thread for the copy; the runner uses it as it stands, the
// desktop program runs it off the GUI thread.
class SmbShare : public HomeworkShare {
  public:
    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override {
        done(copyToSmbShare(server, fileName, content));
    }
};

}  // namespace pw
