/*
 * Maps script window names to console kinds, splits window text into lines, and tracks which
 * console windows are shown while keeping the runner's active window in step. Showing a console
 * makes it active, hiding the active one hands focus back to main, and activating a console tells
 * the shell's consoles which kind became active.
 */
#include "runner_windows.hpp"

#include "app/consoles.hpp"
#include "lab_runner.hpp"

namespace pw::cli {

std::optional<ConsoleKind> consoleNamed(std::string_view name) {
    if (name == "router")
        return ConsoleKind::Router;
    if (name == "switch")
        return ConsoleKind::Switch;
    if (name == "host")
        return ConsoleKind::Host;
    return std::nullopt;
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        // Each break ends a line, so "a\nb\n" gives "a", "b" and "", and text with no break gives
        // itself as the only line.
        const auto end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

void RunnerConsoleWindows::show(ConsoleKind kind) {
    shown_.insert(kind);
    activate(kind);
}

void RunnerConsoleWindows::hide(ConsoleKind kind) {
    shown_.erase(kind);
    if (runner_.activeWindow() == windowName(kind))
        runner_.activate("main");
}

void RunnerConsoleWindows::activate(ConsoleKind kind) {
    const std::string name(windowName(kind));
    // Returning early keeps the consoles from being told twice that a window which is already
    // active was activated.
    if (runner_.activeWindow() == name)
        return;
    runner_.activate(name);
    runner_.shell().consoles().activated(kind);
}

}  // namespace pw::cli
