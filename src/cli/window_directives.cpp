// Activating and closing windows.

#include "app/consoles.hpp"
#include "lab_runner.hpp"
#include "runner_windows.hpp"

namespace pw::cli {

namespace {

// Handles "activate": main is activated on the runner directly, a console only when it is shown,
// and any other name is a script error.
void activate(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& window = arg(line, 0);
    if (window == "main") {
        runner.activate("main");
        return;
    }
    const auto kind = consoleNamed(window);
    if (!kind)
        throw ScriptError("the window to activate is main, router, switch or host, not '" + window +
                          "'");
    if (!runner.consoleWindows().shown(*kind))
        throw ScriptError("the " + window + " console is not shown");
    runner.consoleWindows().activate(*kind);
}

// Handles "close": overview and homework close through the shell and an instruction window closes
// only when shown, while a console must be shown, is hidden from the runner's windows and then
// reported closed to the consoles.
void close(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& window = arg(line, 0);
    if (window == "overview") {
        runner.shell().closeOverview();
        return;
    }
    if (window == "homework") {
        runner.shell().classroom().closeHomework();
        return;
    }
    if (const auto instructions = instructionWindowNamed(window)) {
        // Closing a window that is not shown changes nothing, as its close box could not be
        // pressed.
        if (runner.shell().instructions(*instructions).shown)
            runner.shell().closeInstructions(*instructions);
        return;
    }
    const auto kind = consoleNamed(window);
    if (!kind)
        throw ScriptError("there is no window '" + window + "' to close");
    if (!runner.consoleWindows().shown(*kind))
        throw ScriptError("the " + window + " console is not shown");
    // Hiding first hands the active window back to main if this console held it, before the
    // consoles are told of the close.
    runner.consoleWindows().hide(*kind);
    runner.shell().consoles().closed(*kind);
}

}  // namespace

// Each handler is registered under its script word, replacing any entry the table already had for
// that word.
void addWindowDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["activate"] = activate;
    table["close"] = close;
}

}  // namespace pw::cli
