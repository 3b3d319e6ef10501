/*
 * Splits script lines and runs them through a table of directive handlers, which the constructor
 * fills from every directive group before it starts the shell. Running a line drops pending dialog
 * answers and calls its handler. Whether any router held learned routes before and after the line
 * then sets or clears the flag that the grading checks consult. The argument helpers turn missing,
 * non-numeric or out-of-range arguments into a ScriptError.
 */
#include "lab_runner.hpp"

#include "app/consoles.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw::cli {

ScriptLine splitLine(const std::string& line) {
    ScriptLine parsed;
    // Example: "check ping PCA SWB yes" gives directive "check", text "ping PCA SWB yes" and args
    // ping, PCA, SWB, yes. A line without a blank has no args and empty text.
    const auto blank = line.find(' ');
    parsed.directive = line.substr(0, blank);
    if (blank == std::string::npos)
        return parsed;
    parsed.text = line.substr(blank + 1);
    std::size_t start = 0;
    const std::string& rest = parsed.text;
    // Every single blank separates, so two blanks give an empty argument and a trailing blank an
    // empty last one; `<=` lets that last empty one through.
    while (start <= rest.size()) {
        const auto next = rest.find(' ', start);
        parsed.args.push_back(
            rest.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos)
            break;
        start = next + 1;
    }
    return parsed;
}

LabRunner::LabRunner(std::string programFolder, std::ostream& out)
    : LabRunner(std::move(programFolder), out, localFiles_) {}

LabRunner::LabRunner(std::string programFolder, std::ostream& out, FileSystem& files)
    : files_(files),
      shell_(Platform{files_, clock_, dialogs_}, std::move(programFolder)),
      out_(out) {
    addMenuDirectives(directives_);
    addCanvasDirectives(directives_);
    addTimeDirectives(directives_);
    addPrintDirectives(directives_);
    addWindowDirectives(directives_);
    addConsoleDirectives(directives_);
    addDatagramDirectives(directives_);
    addGradingDirectives(directives_);
    shell_.start();
    // The shell's consoles take ownership of the windows, so only a raw pointer to them is kept.
    auto windows = std::make_unique<RunnerConsoleWindows>(*this);
    consoleWindows_ = windows.get();
    shell_.consoles().setWindowHost(std::move(windows));
}

void LabRunner::runLine(const std::string& rawLine) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty() || line.front() == ';')
        return;
    const ScriptLine parsed = splitLine(line);
    const auto it = directives_.find(parsed.directive);
    if (it == directives_.end())
        throw ScriptError("unknown directive '" + parsed.directive + "'");
    // Answers left by an earlier line are dropped, so a dialog only sees the answers the current
    // line supplies.
    dialogs_.clearAnswers();
    // Routes present after the line clear the flag. Routes that vanished during this line set it.
    // With none before and none after, the flag keeps its value.
    const bool routesBefore = holdsLearnedRoutes();
    it->second(*this, parsed);
    // Only a press deletes the learned routes; every routing tick writes them again.
    if (holdsLearnedRoutes())
        learnedRoutesCleared_ = false;
    else if (routesBefore)
        learnedRoutesCleared_ = true;
}

bool LabRunner::holdsLearnedRoutes() {
    const ConfigStore& store = shell_.store();
    for (const auto router : kRouterIds) {
        if (store.has(router, keys::kLearnedRoutes))
            return true;
    }
    return false;
}

void LabRunner::print(const std::string& what, const std::vector<std::string>& lines) {
    out_ << "=== print " << what << '\n';
    for (const auto& line : lines) out_ << line << '\n';
    out_ << "=== end\n";
}

const std::string& arg(const ScriptLine& line, std::size_t index) {
    if (index >= line.args.size())
        throw ScriptError("'" + line.directive + "' needs more arguments");
    return line.args[index];
}

int intArg(const ScriptLine& line, std::size_t index) {
    const auto value = text::parseInt(arg(line, index));
    if (!value)
        throw ScriptError("'" + line.args[index] + "' is not a whole number");
    // The ±1000000 bound keeps the value well inside int before the cast.
    if (*value < -1000000 || *value > 1000000)
        throw ScriptError("'" + line.args[index] + "' is out of range");
    return static_cast<int>(*value);
}

void expectArgs(const ScriptLine& line, std::size_t min, std::size_t max) {
    if (line.args.size() < min || line.args.size() > max) {
        throw ScriptError("'" + line.directive + "' takes " +
                          (min == max ? std::to_string(min)
                                      : std::to_string(min) + " to " + std::to_string(max)) +
                          (max == 1 ? " argument" : " arguments"));
    }
}

}  // namespace pw::cli
