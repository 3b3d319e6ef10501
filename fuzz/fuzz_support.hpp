#pragma once
// What the fuzz targets share: the input split into lines, the name of a
// program folder, and a lab runner on an in-memory file system.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lab_runner.hpp"
#include "platform/memory_file_system.hpp"

namespace pw::fuzz {

// A property every input must keep: when it breaks, the run stops here and
// libFuzzer keeps the input.
inline void require(bool holds) {
    if (!holds)
        std::abort();
}

std::string_view asText(const std::uint8_t* data, std::size_t size);

// The input's lines, split at line feeds.
std::vector<std::string_view> linesOf(std::string_view input);

// The runner's program folder, with a trailing '/': made once per process
// under the system's temporary folder and removed at its end, so that a path
// the core ever opened outside its file system would still stay the run's
// own. Everything the runner writes goes to the in-memory file system.
const std::string& scratchFolder();

// A file of the source tree (a seed lab), read once.
const std::string& sourceFile(const std::string& relativePath);

// Drops the characters no key types (control characters but tab), so a line
// of the input can be typed as it stands.
std::string typeable(std::string_view line);

// A lab runner whose store, labs and backups live in memory. Script errors
// are an ordinary answer to bad input and are swallowed.
class FuzzLab {
  public:
    FuzzLab();
    // Runs one script line; false when the runner refused it.
    bool run(const std::string& line);
    cli::LabRunner& runner() { return *runner_; }
    MemoryFileSystem& files() { return files_; }
    // Forgets what the runner printed and the messages it recorded, so
    // neither grows over a run.
    void clearOutput();

  private:
    MemoryFileSystem files_;
    std::ostringstream out_;
    std::unique_ptr<cli::LabRunner> runner_;
};

}  // namespace pw::fuzz
