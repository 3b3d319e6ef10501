#include "lab_runner.hpp"

namespace pw::cli {

namespace {

void wait(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const int ms = intArg(line, 0);
    if (ms < 0)
        throw ScriptError("time cannot run backwards");
    runner.clock().advanceBy(ms);
}

}  // namespace

void addTimeDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["wait"] = wait;
}

}  // namespace pw::cli
