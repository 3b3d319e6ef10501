// The lab-script reader of pathwick-lab: any lines, run as a script is run,
// on a fresh runner whose files are in memory. A malformed line ends the run
// as it ends a real one; nothing may crash or hang.

#include <string>

#include "fuzz_support.hpp"

namespace {
// Enough lines for a lab and a few consoles; more only repeat them.
constexpr std::size_t kMostLines = 128;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    fuzz::FuzzLab lab;
    lab.files().replaceAtomically("labs/route3b", fuzz::sourceFile("labs/route3b"));
    lab.files().replaceAtomically("labs/Switch3", fuzz::sourceFile("labs/Switch3"));
    const auto lines = fuzz::linesOf(fuzz::asText(data, size));
    for (std::size_t i = 0; i < lines.size() && i < kMostLines; ++i) {
        if (lab.runner().finished() || !lab.run(std::string(lines[i])))
            break;
    }
    return 0;
}
