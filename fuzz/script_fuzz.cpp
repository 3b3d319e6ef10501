// The lab-script reader of pathwick-lab: any lines, run as a script is run,
// on a fresh runner whose files are in memory. A malformed line ends the run
// as it ends a real one; nothing may crash or hang.

#include <string>

#include "fuzz_support.hpp"
#include "lab_runner.hpp"
#include "text/slice.hpp"

namespace {

// Enough lines for a lab and a few consoles; more only repeat them.
constexpr std::size_t kMostLines = 128;
// Virtual time one input may pass: half a minute of routing ticks and timers
// reaches every timer there is; the runner allows a thousand seconds a line,
// which would only make one input outlast the fuzzer's patience.
constexpr long long kMostWaitMs = 30000;

// The milliseconds a well-formed `wait` line asks for; 0 for any other line.
long long waitOf(const std::string& line) {
    const auto parsed = pw::cli::splitLine(line);
    if (parsed.directive != "wait" || parsed.args.size() != 1)
        return 0;
    const auto ms = pw::text::parseInt(parsed.args[0]);
    return ms && *ms > 0 ? *ms : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    fuzz::FuzzLab lab;
    lab.files().replaceAtomically("labs/route3b", fuzz::sourceFile("labs/route3b"));
    lab.files().replaceAtomically("labs/Switch3", fuzz::sourceFile("labs/Switch3"));
    const auto lines = fuzz::linesOf(fuzz::asText(data, size));
    long long waited = 0;
    for (std::size_t i = 0; i < lines.size() && i < kMostLines; ++i) {
        const std::string line(lines[i]);
        waited += waitOf(line);
        if (waited > kMostWaitMs)
            break;
        if (lab.runner().finished() || !lab.run(line))
            break;
    }
    return 0;
}
