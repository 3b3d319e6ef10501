#pragma once
// Runs a lab script line by line against the simulation core, with the windows
// replaced by in-memory stand-ins and the timers by a virtual clock.

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_shell.hpp"
#include "grading/score_sheet.hpp"
#include "platform/virtual_clock.hpp"
#include "runner_windows.hpp"
#include "script_dialogs.hpp"

namespace pw::cli {

// A malformed or impossible line: the run stops with status 2.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One script line split as the contract says: the directive is the first word,
// arguments are separated by one blank, TEXT is the rest after the directive.
struct ScriptLine {
    std::string directive;
    std::vector<std::string> args;
    std::string text;
};
ScriptLine splitLine(const std::string& line);

class LabRunner;
using DirectiveHandler = std::function<void(LabRunner&, const ScriptLine&)>;

class LabRunner {
  public:
    // A run on the machine's own files.
    LabRunner(std::string programFolder, std::ostream& out);
    // A run on the files given, which outlive the runner: an in-memory file
    // system keeps a fuzzing run off the disk.
    LabRunner(std::string programFolder, std::ostream& out, FileSystem& files);

    // Runs one line; throws ScriptError for a malformed or impossible line.
    void runLine(const std::string& line);
    // True once the main window has been closed: the remaining lines are not run.
    bool finished() const { return finished_; }

    MainShell& shell() { return shell_; }
    VirtualClock& clock() { return clock_; }
    ScriptDialogs& dialogs() { return dialogs_; }
    RunnerConsoleWindows& consoleWindows() { return *consoleWindows_; }
    std::ostream& out() { return out_; }
    // The checks run so far and the weight of the next ones.
    grading::ScoreSheet& scoreSheet() { return scoreSheet_; }
    void finish() { finished_ = true; }
    // Warnings a line leaves for standard error (a check that may mislead);
    // whoever runs the lines takes them after each one.
    void warn(std::string warning) { warnings_.push_back(std::move(warning)); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }
    // True from a line that cleared the routers' learned routes (any press on
    // the canvas does, a double-click too) until the routing tick rebuilds
    // them: a check in between sees routers that have learned nothing.
    bool learnedRoutesCleared() const { return learnedRoutesCleared_; }

    // The window that receives typing; "main" at start.
    const std::string& activeWindow() const { return activeWindow_; }
    void activate(std::string window) { activeWindow_ = std::move(window); }

    // Writes "=== print WHAT", the lines, "=== end".
    void print(const std::string& what, const std::vector<std::string>& lines);

  private:
    bool holdsLearnedRoutes();

    std::map<std::string, DirectiveHandler> directives_;
    LocalFileSystem localFiles_;
    FileSystem& files_;
    VirtualClock clock_;
    ScriptDialogs dialogs_;
    MainShell shell_;
    std::ostream& out_;
    grading::ScoreSheet scoreSheet_;
    RunnerConsoleWindows* consoleWindows_ = nullptr;  // owned by the shell's consoles
    std::string activeWindow_ = "main";
    std::vector<std::string> warnings_;
    bool learnedRoutesCleared_ = false;
    bool finished_ = false;
};

// Argument helpers that turn a bad argument into a ScriptError.
int intArg(const ScriptLine& line, std::size_t index);
const std::string& arg(const ScriptLine& line, std::size_t index);
void expectArgs(const ScriptLine& line, std::size_t min, std::size_t max);
// The source device (argument 1) and the target (argument 2) of a line that
// pings as `check ping` does (`check ping`, `print path`); throws ScriptError
// when either is not one.
PingSource pingSourceArg(const ScriptLine& line);
const std::string& pingTargetArg(LabRunner& runner, const ScriptLine& line);

// The directive groups; each adds its rows to the table.
void addMenuDirectives(std::map<std::string, DirectiveHandler>& table);
void addCanvasDirectives(std::map<std::string, DirectiveHandler>& table);
void addTimeDirectives(std::map<std::string, DirectiveHandler>& table);
void addPrintDirectives(std::map<std::string, DirectiveHandler>& table);
void addWindowDirectives(std::map<std::string, DirectiveHandler>& table);
void addConsoleDirectives(std::map<std::string, DirectiveHandler>& table);
void addDatagramDirectives(std::map<std::string, DirectiveHandler>& table);
void addGradingDirectives(std::map<std::string, DirectiveHandler>& table);

}  // namespace pw::cli
