// The line editor's key handling: any sequence of key presses and releases,
// with any modifiers, at a router, switch or host console. Each key is three
// bytes: the key (an index into the keys the consoles know, or a character
// to type), the modifiers, and whether it is a press or a release.

#include <array>
#include <string>

#include "app/consoles.hpp"
#include "console/console_window.hpp"
#include "fuzz_support.hpp"
#include "platform/memory_text_box.hpp"
#include "runner_windows.hpp"

namespace {

using namespace pw;

constexpr std::array<int, 21> kKnownKeys{
    vk::kCancel, vk::kBackspace, vk::kTab,  vk::kEnter, vk::kShift, vk::kCtrl,   vk::kAlt,
    vk::kPause,  vk::kSpace,     vk::kLeft, vk::kUp,    vk::kRight, vk::kDown,   vk::kDelete,
    vk::k3,      vk::kP,         vk::kZ,    vk::kF2,    vk::kF3,    vk::kPeriod, vk::kSlash};

struct Start {
    const char* lab;  // a seed lab of the source tree
    const char* device;
    const char* window;
};
constexpr std::array<Start, 3> kStarts{{{"fuzz/labs/routers.lab", "ROA", "router"},
                                        {"fuzz/labs/switches.lab", "SWA", "switch"},
                                        {"fuzz/labs/routers.lab", "PCA", "host"}}};

// A console's longest useful burst; more only repeats it.
constexpr std::size_t kMostKeys = 4096;

KeyEvent eventOf(std::uint8_t code, std::uint8_t modifiers) {
    KeyEvent event;
    event.modifiers = modifiers & (kShift | kCtrl | kAlt);
    if (code < kKnownKeys.size()) {
        event.key = kKnownKeys[code];
        if (event.key == vk::kSpace)
            event.text = " ";
        return event;
    }
    // Any other byte types itself, on the key of that code as far as keys go.
    const char c = static_cast<char>(code);
    event.key = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    if (code >= 0x20 && code < 0x7f)
        event.text = std::string(1, c);
    return event;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static fuzz::FuzzLab lab;
    const Start& start = kStarts[data[0] % kStarts.size()];
    lab.files().replaceAtomically(start.lab, fuzz::sourceFile(start.lab));
    lab.run(std::string("menu N3 ") + start.lab);
    // The consoles start as at program start: the Transcripts follow the
    // devices across loads, and would otherwise grow over the whole run.
    lab.runner().shell().formShow();
    lab.run(std::string("dblclick ") + start.device);
    const auto kind = cli::consoleNamed(start.window);
    if (!kind)
        return 0;
    ConsoleWindow& console = lab.runner().shell().consoles().window(*kind);
    for (std::size_t at = 1; at + 2 < size && at / 3 < kMostKeys; at += 3) {
        const KeyEvent event = eventOf(data[at], data[at + 1]);
        if (data[at + 2] & 1) {
            if (console.pressKey(event))
                console.memoryTextBox().applyKeyPress(event);
        } else {
            console.releaseKey(event);
        }
        // Time runs on as far as the keys' timers need, as a run of the lab scripts does.
        while (lab.runner().shell().consoles().keyTimersRunning())
            if (!lab.runner().clock().fireNext())
                break;
    }
    lab.run(std::string("close ") + start.window);
    lab.clearOutput();
    return 0;
}
