#pragma once
// Shared fixtures for the core tests: a temporary program folder, recorded
// dialogs, and a shell started on a virtual clock.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_shell.hpp"
#include "console/console_window.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/virtual_clock.hpp"

namespace pw::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with a trailing '/'.
    std::string path() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

class RecordingDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { messages.push_back(text); }
    void warning(const std::string& text) override {
        messages.push_back(text);
        warnings.push_back(text);
    }
    bool confirm(const std::string& text) override {
        messages.push_back(text);
        return confirmAnswer;
    }
    std::optional<std::string> openFileName() override { return fileAnswer; }
    std::optional<std::string> saveFileName() override { return fileAnswer; }
    std::optional<std::string> inputText(const std::string&, const std::string&,
                                         const std::string&) override {
        return inputAnswer;
    }

    std::vector<std::string> messages;  // warnings included
    std::vector<std::string> warnings;
    bool confirmAnswer = true;
    std::optional<std::string> fileAnswer;
    std::optional<std::string> inputAnswer;
};

// A started shell over a temporary program folder.
struct ShellFixture {
    TempFolder folder;
    LocalFileSystem files;
    VirtualClock clock;
    RecordingDialogs dialogs;
    std::unique_ptr<MainShell> shell;

    ShellFixture();
    ConfigStore& store() { return shell->store(); }
    Canvas& canvas() { return shell->canvas(); }
    DeviceGestures& gestures() { return shell->gestures(); }
    const Control& control(const std::string& name) { return canvas().at(*canvas().indexOf(name)); }
};

// Types the text and Enter into a console as key strokes, then lets the
// console's execution timer (executeMs) fire.
void typeLine(ConsoleWindow& console, VirtualClock& clock, const std::string& text,
              std::int64_t executeMs);

}  // namespace pw::test
