#include "console/console_window.hpp"

#include <algorithm>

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
    showTranscript(text);
}

void ConsoleWindow::showTranscript(std::string_view text) {
    box_->setText(text);
    // The line being typed is a new one now.
    if (lineFull_) {
        lineFull_ = false;
        setCaption(plainCaption_);
    }
}

namespace {

bool isModifierKey(int key) {
    return key == vk::kShift || key == vk::kCtrl || key == vk::kAlt;
}

bool typesText(const KeyEvent& event) {
    return !event.text.empty() && (event.modifiers & (kCtrl | kAlt)) == 0;
}

// The longest start of `text` within `size` bytes that does not split a character.
std::string_view utf8Start(std::string_view text, std::size_t size) {
    if (size >= text.size())
        return text;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}

}  // namespace

bool ConsoleWindow::pressKey(const KeyEvent& event) {
    // The latest press counts: a release lost to another window must not leave
    // its modifiers to the key's next press.
    keysDown_.insert_or_assign(event.key, event.modifiers);
    if (typesText(event) && box_->typingLineSize() + event.text.size() > kLongestConsoleLine) {
        refusedKey_ = event.key;
        if (!lineFull_) {
            lineFull_ = true;
            setCaption(plainCaption_);
        }
        return false;
    }
    refusedKey_.reset();
    // A key that edits the line may make room again; its release sets the caption anew.
    if (typesText(event) || event.key == vk::kEnter || event.key == vk::kBackspace)
        lineFull_ = false;
    keyPress(event);
    return true;
}

void ConsoleWindow::releaseKey(const KeyEvent& event) {
    KeyEvent counted = event;
    // Ctrl+Break goes down as the Cancel key; let go after Ctrl, it comes up as Pause.
    if (event.key == vk::kPause && !keysDown_.contains(vk::kPause) &&
        keysDown_.contains(vk::kCancel))
        counted.key = vk::kCancel;
    if (const auto down = keysDown_.find(counted.key); down != keysDown_.end()) {
        // A modifier key's own release keeps what its moment holds.
        if (!isModifierKey(counted.key))
            counted.modifiers = down->second;
        keysDown_.erase(down);
    }
    if (refusedKey_ == counted.key) {
        refusedKey_.reset();
        return;
    }
    keyRelease(counted);
}

unsigned ConsoleWindow::modifiersDown() const {
    unsigned held = kNoModifier;
    for (const auto& [key, modifiers] : keysDown_) {
        if (key == vk::kShift)
            held |= kShift;
        else if (key == vk::kCtrl)
            held |= kCtrl;
        else if (key == vk::kAlt)
            held |= kAlt;
    }
    return held;
}

std::string ConsoleWindow::admitPasted(std::string_view text) {
    std::string admitted;
    admitted.reserve(text.size());
    std::size_t lineSize = box_->typingLineSize();
    bool cut = false;
    while (true) {
        const auto lineBreak = text.find('\n');
        const std::string_view piece = text.substr(0, lineBreak);
        const std::size_t room = kLongestConsoleLine - std::min(lineSize, kLongestConsoleLine);
        const std::string_view kept = utf8Start(piece, room);
        cut = cut || kept.size() < piece.size();
        admitted += kept;
        if (lineBreak == std::string_view::npos)
            break;
        admitted += '\n';
        text.remove_prefix(lineBreak + 1);
        lineSize = 0;
    }
    if (cut && !lineFull_) {
        lineFull_ = true;
        setCaption(plainCaption_);
    }
    return admitted;
}

int ConsoleWindow::keepTextBounded() {
    if (box_->lineCount() <= kMostConsoleLines && box_->textSize() <= kLargestConsoleText)
        return 0;
    const std::string text = box_->text();
    auto breaksLeft = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t from = 0;
    int dropped = 0;
    while (breaksLeft > static_cast<std::size_t>(kMostConsoleLines / 2) ||
           text.size() - from > kLargestConsoleText / 2) {
        const auto lineBreak = text.find('\n', from);
        if (lineBreak == std::string::npos)
            break;
        from = lineBreak + 1;
        --breaksLeft;
        ++dropped;
    }
    if (dropped == 0)
        return 0;
    replaceText(std::string_view(text).substr(from));
    EditorState& g = editor();
    g.lineCount = std::max(0, g.lineCount - dropped);
    g.historyBack = std::min(g.historyBack, g.lineCount);
    return dropped;
}

void ConsoleWindow::setCaption(std::string caption) {
    plainCaption_ = std::move(caption);
    caption_ = lineFull_ ? std::string(kLineFullNotice) + plainCaption_ : plainCaption_;
    session_.windows().captionChanged(kind_, caption_);
}

EditorState& ConsoleWindow::editor() {
    return session_.editor();
}

ConsoleSelection& ConsoleWindow::selection() {
    return session_.selection();
}

}  // namespace pw
