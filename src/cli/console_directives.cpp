// The console directives: typing into the active console, named keys,
// activating and closing windows, double-clicking a device, and printing a
// console's text or caption.

#include <set>

#include "console/console_window.hpp"
#include "console/consoles.hpp"
#include "console/key_strokes.hpp"
#include "lab_runner.hpp"
#include "topology/devices.hpp"

namespace pw::cli {

namespace {

std::optional<ConsoleKind> consoleNamed(std::string_view name) {
    if (name == "router")
        return ConsoleKind::Router;
    if (name == "switch")
        return ConsoleKind::Switch;
    if (name == "host")
        return ConsoleKind::Host;
    return std::nullopt;
}

// The console windows as the runner keeps them: which are shown, and the
// runner's active window, which showing a console changes.
class RunnerConsoleWindows : public ConsoleWindowHost {
  public:
    explicit RunnerConsoleWindows(LabRunner& runner) : runner_(runner) {}

    void show(ConsoleKind kind) override {
        shown_.insert(kind);
        activate(kind);
    }
    void hide(ConsoleKind kind) override {
        shown_.erase(kind);
        if (runner_.activeWindow() == windowName(kind))
            runner_.activate("main");
    }
    // A window that already is the active one is not activated again.
    void activate(ConsoleKind kind) {
        const std::string name(windowName(kind));
        if (runner_.activeWindow() == name)
            return;
        runner_.activate(name);
        runner_.shell().consoles().activated(kind);
    }
    bool shown(ConsoleKind kind) const { return shown_.count(kind) != 0; }

  private:
    LabRunner& runner_;
    std::set<ConsoleKind> shown_;
};

// Consoles are shown only through these directives, so the runner's windows
// are put around them the first time one of them runs.
RunnerConsoleWindows& consoleWindows(LabRunner& runner) {
    Consoles& consoles = runner.shell().consoles();
    if (auto* windows = dynamic_cast<RunnerConsoleWindows*>(&consoles.windows()))
        return *windows;
    auto windows = std::make_unique<RunnerConsoleWindows>(runner);
    auto& installed = *windows;
    consoles.setWindowHost(std::move(windows));
    return installed;
}

ConsoleWindow& activeConsole(LabRunner& runner) {
    consoleWindows(runner);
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

void activate(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& window = arg(line, 0);
    if (window == "main") {
        runner.activate("main");
        return;
    }
    const auto kind = consoleNamed(window);
    if (!kind)
        throw ScriptError("activating the window '" + window +
                          "' is not available in this version");
    auto& windows = consoleWindows(runner);
    if (!windows.shown(*kind))
        throw ScriptError("the " + window + " console is not shown");
    windows.activate(*kind);
}

DirectiveHandler closeConsole(DirectiveHandler otherWindows) {
    return [otherWindows](LabRunner& runner, const ScriptLine& line) {
        const auto kind = line.args.size() == 1 ? consoleNamed(line.args[0]) : std::nullopt;
        if (!kind) {
            if (!otherWindows)
                throw ScriptError("there is no window '" + line.text + "' to close");
            otherWindows(runner, line);
            return;
        }
        auto& windows = consoleWindows(runner);
        if (!windows.shown(*kind))
            throw ScriptError("the " + line.args[0] + " console is not shown");
        windows.hide(*kind);
        runner.shell().consoles().closed(*kind);
    };
}

// The text split at its line breaks; a text that ends with one ends with an empty line.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

DirectiveHandler printConsole(DirectiveHandler otherPrints) {
    return [otherPrints](LabRunner& runner, const ScriptLine& line) {
        const bool console = !line.args.empty() && line.args[0] == "console";
        const bool caption =
            line.args.size() == 2 && line.args[0] == "caption" && consoleNamed(line.args[1]);
        if (!console && !caption) {
            otherPrints(runner, line);
            return;
        }
        expectArgs(line, 2, 2);
        const auto kind = consoleNamed(arg(line, 1));
        if (!kind)
            throw ScriptError("there is no console '" + line.args[1] + "'");
        ConsoleWindow& window = runner.shell().consoles().window(*kind);
        if (console) {
            runner.print("console " + line.args[1], textLines(window.textBox().text()));
        } else {
            runner.print("caption " + line.args[1], {window.caption()});
        }
    };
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
    consoleWindows(runner);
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
    table["activate"] = activate;
    table["dblclick"] = dblclick;
    table["close"] = closeConsole(table["close"]);
    table["print"] = printConsole(table["print"]);
}

}  // namespace pw::cli
