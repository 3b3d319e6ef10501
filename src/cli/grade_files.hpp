#pragma once
// The files one graded submission's run sees: its program folder (the store
// sim.ini, the backup simb.ini) in memory, every other path on the machine's
// own files.
// Nothing a graded run keeps in its program folder outlives the run, so the
// store's rewrites cost no temporary folder, no lock and no fsync, and a run
// killed on the way leaves nothing behind. A script still loads the
// submission, an exercise lab or a lab it saved, and saves where its lines
// say, exactly as from a program folder on disk.

#include <string>
#include <string_view>

#include "platform/memory_file_system.hpp"

namespace pw::cli {

class GradingFiles : public FileSystem {
  public:
    // Every run's program folder. It lies below a device, where no disk can
    // hold a folder: a write that goes round this file system straight to
    // the disk fails instead of landing somewhere.
    static constexpr std::string_view kProgramFolder = "/dev/null/pathwick-lab/";

    bool exists(const std::string& path) override;
    std::optional<std::string> readAll(const std::string& path, std::string* error) override;
    IoResult replaceAtomically(const std::string& path, const std::string& content) override;
    IoResult copy(const std::string& from, const std::string& to) override;
    IoResult saveOver(const std::string& path, const std::string& content) override;
    void removeLeftoverTemporaries(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    std::optional<std::uintmax_t> sizeOf(const std::string& path) override;
    IoResult remove(const std::string& path) override;
    std::unique_ptr<AppendingFile> createForAppending(const std::string& path,
                                                      std::string* error) override;
    std::unique_ptr<FileLock> lockExclusively(const std::string& path, std::string* error) override;

  private:
    static bool inProgramFolder(const std::string& path);

    MemoryFileSystem memory_;
    LocalFileSystem local_;
};

}  // namespace pw::cli
