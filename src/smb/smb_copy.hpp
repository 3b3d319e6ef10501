#pragma once
// The homework share reached over SMB (libsmbclient): \\server\qov$\file is
// smb://server/qov$/file, written as guest. Only the copy program
// pathwick-share-copy links it; the programs students start hand the copy to
// that program (smb_share.hpp) and never load libsmbclient themselves.

#include <string>

#include "platform/file_system.hpp"

namespace pw {

// How long one request may wait for the server before the copy is given up.
inline constexpr int kShareTimeoutMs = 4000;

// Writes content as fileName on the share, blocking until done or given up.
// A failure's error is a Chinese sentence naming what went wrong and what to do.
IoResult copyToSmbShare(const std::string& server, const std::string& fileName,
                        const std::string& content, int timeoutMs = kShareTimeoutMs);

// smb://server/qov$/fileName with the file name percent-encoded.
std::string smbUrl(const std::string& server, const std::string& fileName);

}  // namespace pw
