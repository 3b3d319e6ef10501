#include "console/console_window.hpp"

#include "console/consoles.hpp"
#include "topology/devices.hpp"

namespace pw {

std::string_view windowName(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Router:
            return "router";
        case ConsoleKind::Switch:
            return "switch";
        case ConsoleKind::Host:
            return "host";
    }
    return "router";
}

ConsoleWindow::ConsoleWindow(Consoles& owner, ConsoleKind kind)
    : owner_(owner), kind_(kind), box_(&memoryBox_) {}

ConsoleWindow::~ConsoleWindow() = default;

void ConsoleWindow::setTextBox(TextBox* box) {
    const std::string text = box_->text();
    box_ = box != nullptr ? box : &memoryBox_;
    box_->setText(text);
}

void ConsoleWindow::saveTranscript() {
    // A window activated before any device was opened in it has no Transcript to keep.
    const std::string& device = currentDevice();
    if (!isDeviceId(device))
        return;
    owner_.state().transcripts[device] = box_->text();
}

void ConsoleWindow::setCaption(std::string caption) {
    caption_ = std::move(caption);
    owner_.windows().captionChanged(kind_, caption_);
}

ConsoleGlobals& ConsoleWindow::globals() {
    return owner_.globals();
}

}  // namespace pw
