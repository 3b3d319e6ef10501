// The console directives: typing into the active console and named keys.

#include "app/consoles.hpp"
#include "console/console_window.hpp"
#include "console/key_strokes.hpp"
#include "lab_runner.hpp"
#include "runner_windows.hpp"
#include "topology/devices.hpp"

namespace pw::cli {

namespace {

ConsoleWindow& activeConsole(LabRunner& runner) {
    const auto kind = consoleNamed(runner.activeWindow());
    if (!kind)
        throw ScriptError("no console window is active");
    return runner.shell().consoles().window(*kind);
}

// The text box edits on the press, the console reacts to the press ("?") and the release.
void deliver(ConsoleWindow& console, const std::vector<KeyStroke>& strokes) {
    for (const auto& stroke : strokes) {
        if (stroke.press) {
            console.keyPress(stroke.event);
            console.memoryTextBox().applyKeyPress(stroke.event);
        } else {
            console.keyRelease(stroke.event);
        }
    }
}

// Virtual time runs on until every timer the keys started has fired, and no further.
void settle(LabRunner& runner) {
    while (runner.shell().consoles().keyTimersRunning()) {
        if (!runner.clock().fireNext())
            break;
    }
}

std::vector<KeyStroke> textStrokes(const std::string& text) {
    auto strokes = strokesForText(text);
    if (!strokes)
        throw ScriptError("the text holds a character no key types");
    return *strokes;
}

void type(LabRunner& runner, const ScriptLine& line) {
    ConsoleWindow& console = activeConsole(runner);
    deliver(console, textStrokes(line.text));
    settle(runner);
}

void typeLine(LabRunner& runner, const ScriptLine& line) {
    ConsoleWindow& console = activeConsole(runner);
    deliver(console, textStrokes(line.text));
    deliver(console, *strokesForKeyName("Enter"));
    settle(runner);
}

void key(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const auto strokes = strokesForKeyName(arg(line, 0));
    if (!strokes)
        throw ScriptError("there is no key called '" + line.args[0] + "'");
    ConsoleWindow& console = activeConsole(runner);
    deliver(console, *strokes);
    settle(runner);
}

}  // namespace

void addConsoleDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["type"] = type;
    table["line"] = typeLine;
    table["key"] = key;
}

}  // namespace pw::cli
