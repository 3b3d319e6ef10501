// The console directives: typing into the active console, named keys, and
// double-clicking a device, which opens its console.

#include "console/console_window.hpp"
#include "console/consoles.hpp"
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

void dblclick(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& id = arg(line, 0);
    if (!isDeviceId(id))
        throw ScriptError("'" + id + "' is not a device image");
    const Canvas& canvas = runner.shell().canvas();
    const Control& image = canvas.at(*canvas.indexOf(id));
    if (!image.visible)
        throw ScriptError("the image " + id + " is hidden");
    const int x = image.width / 2;
    const int y = image.height / 2;
    // Pointing at the canvas makes the main window active, so the console is activated afresh.
    runner.activate("main");
    MainShell& shell = runner.shell();
    shell.gestures().press(id, MouseButton::Left, x, y);
    shell.gestures().release(id, x, y);
    // Only a host image answers a click (it is its own port); router and switch
    // images have no click of their own.
    if (kindOf(id) == DeviceKind::Host)
        shell.clickImage(id);
    shell.doubleClickDevice(id);
    shell.gestures().release(id, x, y);
}

}  // namespace

void addConsoleDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["type"] = type;
    table["line"] = typeLine;
    table["key"] = key;
    table["dblclick"] = dblclick;
}

}  // namespace pw::cli
