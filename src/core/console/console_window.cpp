#include "console/console_window.hpp"

#include "console/console_session.hpp"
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

ConsoleWindow::ConsoleWindow(ConsoleSession& session, ConsoleKind kind)
    : session_(session), kind_(kind), box_(&memoryBox_) {
    session_.registerWindow(*this);
}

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
    transcriptMark_ = TranscriptMark{device, box_->end()};
}

void ConsoleWindow::takeMarkedTranscript(std::map<std::string, std::string>& transcripts) {
    if (!transcriptMark_)
        return;
    transcripts[transcriptMark_->device] = box_->textUpTo(transcriptMark_->end);
    transcriptMark_.reset();
}

void ConsoleWindow::replaceText(std::string_view text) {
    session_.transcripts();  // takes this window's marked Transcript with the others
    box_->setText(text);
}

void ConsoleWindow::setCaption(std::string caption) {
    caption_ = std::move(caption);
    session_.windows().captionChanged(kind_, caption_);
}

ConsoleGlobals& ConsoleWindow::globals() {
    return session_.globals();
}

}  // namespace pw
