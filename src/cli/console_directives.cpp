// The console directives: typing into the active console and named keys.

#include <algorithm>
#include <string_view>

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
            if (console.pressKey(stroke.event))
                console.memoryTextBox().applyKeyPress(stroke.event);
        } else {
            console.releaseKey(stroke.event);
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

// A key is several strokes of a few dozen bytes each, so a long line is typed
// a piece at a time: its strokes are never all held at once.
constexpr std::size_t kTypedPiece = 4096;

// The pieces of `text`, none of them splitting a character.
std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t size = std::min(kTypedPiece, text.size());
        while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
            ++size;
        pieces.push_back(text.substr(0, size));
        text.remove_prefix(size);
    }
    return pieces;
}

void typeText(ConsoleWindow& console, std::string_view text) {
    const auto pieces = piecesOf(text);
    // Nothing is typed from a text that holds a character no key types.
    for (const auto piece : pieces) {
        if (!strokesForText(piece))
            throw ScriptError("the text holds a character no key types");
    }
    for (const auto piece : pieces) deliver(console, *strokesForText(piece));
}

void type(LabRunner& runner, const ScriptLine& line) {
    ConsoleWindow& console = activeConsole(runner);
    typeText(console, line.text);
    settle(runner);
}

void typeLine(LabRunner& runner, const ScriptLine& line) {
    ConsoleWindow& console = activeConsole(runner);
    typeText(console, line.text);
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

// keydown and keyup: one raw event, with the modifiers whose keys are down now.
void rawKey(LabRunner& runner, const ScriptLine& line, bool press) {
    expectArgs(line, 1, 1);
    ConsoleWindow& console = activeConsole(runner);
    const auto stroke = rawKeyStroke(arg(line, 0), console.modifiersDown(), press);
    if (!stroke)
        throw ScriptError("there is no key called '" + line.args[0] + "'");
    deliver(console, {*stroke});
    settle(runner);
}

}  // namespace

void addConsoleDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["type"] = type;
    table["line"] = typeLine;
    table["key"] = key;
    table["keydown"] = [](LabRunner& runner, const ScriptLine& line) {
        rawKey(runner, line, true);
    };
    table["keyup"] = [](LabRunner& runner, const ScriptLine& line) { rawKey(runner, line, false); };
}

}  // namespace pw::cli
