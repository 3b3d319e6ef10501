#include "lab_runner.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

// A wait may span hours of lab time (the routing tick every 2 s, the 100 s title
// timer), far beyond any canvas coordinate; a year of it is the most one line takes.
constexpr long long kLongestWaitMs = 366LL * 24 * 3600 * 1000;

void wait(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const auto ms = text::parseInt(arg(line, 0));
    if (!ms)
        throw ScriptError("'" + line.args[0] + "' is not a whole number");
    if (*ms < 0)
        throw ScriptError("time cannot run backwards");
    if (*ms > kLongestWaitMs)
        throw ScriptError("'" + line.args[0] + "' is out of range");
    runner.clock().advanceBy(*ms);
}

}  // namespace

void addTimeDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["wait"] = wait;
}

}  // namespace pw::cli
