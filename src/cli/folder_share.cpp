/*
 * Stores a submission as a file in the share root's folder named after the server, and reports a
 * failure through the callback when that folder is absent.
 */
#include "folder_share.hpp"

#include <filesystem>

namespace pw::cli {

void FolderShare::put(const std::string& server, const std::string& fileName, std::string content,
                      std::function<void(IoResult)> done) {
    const std::filesystem::path shareFolder = std::filesystem::path(folder_) / server;
    std::error_code ec;
    if (!std::filesystem::is_directory(shareFolder, ec)) {
        done(IoResult::failure("服务器没有回应"));
        return;
    }
    LocalFileSystem files;
    // The callback receives the atomic replace's result directly.
    done(files.replaceAtomically((shareFolder / fileName).string(), content));
}

}  // namespace pw::cli
