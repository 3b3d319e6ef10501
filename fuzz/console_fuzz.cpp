// A line typed at a console, through the real interpreters: the first byte
// picks a console of a configured lab (a router, a switch or a host shell),
// every further line of the input is typed there and entered.

#include <array>
#include <string>

#include "fuzz_support.hpp"

namespace {

struct Start {
    const char* lab;     // a seed lab of the source tree
    const char* device;  // the device whose console is typed into
};

// Labs configured as the exercises end, so that the deep rows (privileged and
// configuration modes, access lists, VLANs, routes) are reached at once.
constexpr std::array<Start, 6> kStarts{{
    {"fuzz/labs/routers.lab", "ROA"},
    {"fuzz/labs/routers.lab", "ROB"},
    {"fuzz/labs/routers.lab", "PCA"},
    {"fuzz/labs/switches.lab", "SWA"},
    {"fuzz/labs/switches.lab", "SWB"},
    {"fuzz/labs/switches.lab", "PCC"},
}};

// Enough lines for a walk through the modes; more only repeats them.
constexpr std::size_t kMostLines = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    if (size == 0)
        return 0;
    // One runner for the whole run: each input starts by loading its lab,
    // which resets the store and the canvas.
    static fuzz::FuzzLab lab;
    const Start& start = kStarts[data[0] % kStarts.size()];
    lab.files().replaceAtomically(start.lab, fuzz::sourceFile(start.lab));
    if (lab.runner().finished())
        return 0;
    lab.run(std::string("menu N3 ") + start.lab);
    // The consoles start as at program start: the Transcripts follow the
    // devices across loads, and would otherwise grow over the whole run.
    lab.runner().shell().formShow();
    lab.run(std::string("dblclick ") + start.device);
    const auto lines = fuzz::linesOf(fuzz::asText(data + 1, size - 1));
    for (std::size_t i = 0; i < lines.size() && i < kMostLines; ++i)
        lab.run("line " + fuzz::typeable(lines[i]));
    lab.run("close router");
    lab.run("close switch");
    lab.run("close host");
    lab.clearOutput();
    return 0;
}
