#pragma once
// The files of the program folder and the user's lab files.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

struct IoResult {
    bool ok = true;
    std::string error;  // a sentence naming what went wrong, when !ok

    static IoResult success() { return {}; }
    static IoResult failure(std::string why) { return {false, std::move(why)}; }
};

// A file written a piece at a time (homework as it arrives): each piece has
// reached the file when append returns, so a reader sees what has arrived.
class AppendingFile {
  public:
    virtual ~AppendingFile() = default;
    virtual IoResult append(std::string_view bytes) = 0;
};

// An exclusive lock on a file, held until this is destroyed.
struct FileLock {
    virtual ~FileLock() = default;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool exists(const std::string& path) = 0;
    // The whole content, or nullopt with the reason in *error.
    virtual std::optional<std::string> readAll(const std::string& path, std::string* error) = 0;
    // Writes a temporary file beside path, then renames it over path, so that a
    // crash or a full disk never leaves a half-written file.
    virtual IoResult replaceAtomically(const std::string& path, const std::string& content) = 0;
    virtual IoResult copy(const std::string& from, const std::string& to) = 0;
    // Saves `content` for the user at `path` as careful editors do: a symbolic
    // link is followed to the file it names, an existing file keeps its
    // permissions and must be a regular file the user may write.
    virtual IoResult saveOver(const std::string& path, const std::string& content) {
        return replaceAtomically(path, content);
    }
    // Removes the temporary files that replacing `path` left behind when the
    // program was killed in the middle of it. Only for a holder of the
    // program folder's lock: another copy's write could be under way.
    virtual void removeLeftoverTemporaries(const std::string& /*path*/) {}
    // Whether both paths name one file, whatever links lead to it.
    virtual bool sameFile(const std::string& a, const std::string& b) { return a == b; }
    // The size of a regular file, when it can be told without reading it.
    virtual std::optional<std::uintmax_t> sizeOf(const std::string& /*path*/) {
        return std::nullopt;
    }
    // Removing a file that does not exist succeeds.
    virtual IoResult remove(const std::string& path) = 0;
    // Creates `path` empty, replacing a file there, to be written a piece at
    // a time; nullptr with the reason in *error.
    virtual std::unique_ptr<AppendingFile> createForAppending(const std::string& path,
                                                              std::string* error) = 0;
    // Takes the exclusive lock on the file at `path`, creating the file when
    // it is missing. nullptr when another holder has the lock (*error is made
    // empty) or the path cannot hold a lock (*error is a sentence naming the
    // path and why). The lock must not outlive this file system.
    virtual std::unique_ptr<FileLock> lockExclusively(const std::string& path,
                                                      std::string* error) = 0;
};

// The real file system of this machine.
class LocalFileSystem : public FileSystem {
  public:
    bool exists(const std::string& path) override;
    std::optional<std::string> readAll(const std::string& path, std::string* error) override;
    IoResult replaceAtomically(const std::string& path, const std::string& content) override;
    IoResult copy(const std::string& from, const std::string& to) override;
    IoResult saveOver(const std::string& path, const std::string& content) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    void removeLeftoverTemporaries(const std::string& path) override;
    IoResult remove(const std::string& path) override;
    std::optional<std::uintmax_t> sizeOf(const std::string& path) override;
    std::unique_ptr<AppendingFile> createForAppending(const std::string& path,
                                                      std::string* error) override;
    // An advisory lock (flock) on an open file: the system releases it when
    // the holder ends, however it ends.
    std::unique_ptr<FileLock> lockExclusively(const std::string& path, std::string* error) override;
};

}  // namespace pw
