#include "lab_runner.hpp"

namespace pw::cli {

namespace {

void close(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& window = arg(line, 0);
    if (window == "overview") {
        runner.shell().closeOverview();
        return;
    }
    throw ScriptError("closing the window '" + window + "' is not available in this version");
}

}  // namespace

void addWindowDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["close"] = close;
}

}  // namespace pw::cli
