#pragma once
// The runner's stand-in for the console windows: which are shown, and the
// runner's active window, which showing a console changes.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_window_host.hpp"

namespace pw::cli {

class LabRunner;

std::optional<ConsoleKind> consoleNamed(std::string_view name);

// A window's text split at its line breaks; a text that ends with one ends with an empty line.
std::vector<std::string> textLines(const std::string& text);

class RunnerConsoleWindows : public ConsoleWindowHost {
  public:
    explicit RunnerConsoleWindows(LabRunner& runner) : runner_(runner) {}

    void show(ConsoleKind kind) override;
    void hide(ConsoleKind kind) override;
    // A window that already is the active one is not activated again.
    void activate(ConsoleKind kind);
    bool shown(ConsoleKind kind) const { return shown_.count(kind) != 0; }

  private:
    LabRunner& runner_;
    std::set<ConsoleKind> shown_;
};

}  // namespace pw::cli
