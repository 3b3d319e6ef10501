/*
 * Runs the host console's keyboard and the execution of its typed lines. keyRelease picks a key
 * row; Enter starts a timer whose callback hands the last line to runHostLine. The counters fl_,
 * kn_ and h_ track, in turn, the characters typed since the prompt, the length of the current
 * word, and how far recall has stepped back from the executed line. The session's rootPrompt is
 * both the prompt written after each command and the line that recall returns to.
 */
#include "host/host_console.hpp"

#include <algorithm>

#include "console/console_session.hpp"
#include "console/keyword_lookup.hpp"
#include "host/host_rules.hpp"
#include "text/slice.hpp"

namespace pw {

std::string hostLoginBanner(std::string_view hostId) {
    return "Red Hat Linux release 7.3 (Valhalla)\nKernel 2.4.18-3 on an i686\n\n" +
           hostLoginPrompt(hostId);
}

// The callback stops the timer before executing, so each Enter runs one line. The timer is owned
// by this console, so the captured this cannot outlive it.
HostConsole::HostConsole(ConsoleSession& session) : ConsoleWindow(session, ConsoleKind::Host) {
    executionTimer_ = session.timers().create("host.Timer1", 10, [this] {
        executionTimer_->stop();
        execute();
    });
}

HostConsole::~HostConsole() = default;

const std::string& HostConsole::currentDevice() const {
    return session_.selection().currentHost;
}

const std::vector<HostConsole::KeyRow>& HostConsole::keyRows() {
    // firstMatch takes the first row whose test holds, so the catch-all row must stay last.
    static const std::vector<KeyRow> rows = {
        {"Enter",
         {vk::kEnter},
         [](const KeyEvent& e) { return e.key == vk::kEnter; },
         &HostConsole::onEnter},
        {"Tab",
         {vk::kTab},
         [](const KeyEvent& e) { return e.key == vk::kTab; },
         &HostConsole::onTab},
        {"F2", {vk::kF2}, [](const KeyEvent& e) { return e.key == vk::kF2; }, &HostConsole::onF2},
        {"F3", {vk::kF3}, [](const KeyEvent& e) { return e.key == vk::kF3; }, &HostConsole::onF3},
        {"Backspace",
         {vk::kBackspace},
         [](const KeyEvent& e) { return e.key == vk::kBackspace; },
         &HostConsole::onBackspace},
        {"Up, Ctrl+P",
         {vk::kUp, kAlt},
         [](const KeyEvent& e) { return e.key == vk::kUp || (e.key == vk::kP && e.only(kCtrl)); },
         &HostConsole::onOlder},
        {"Down",
         {vk::kDown},
         [](const KeyEvent& e) { return e.key == vk::kDown; },
         &HostConsole::onNewer},
        {"Space",
         {vk::kSpace, kShift},
         [](const KeyEvent& e) { return e.key == vk::kSpace; },
         &HostConsole::onSpace},
        {"Shift",
         {vk::kShift},
         [](const KeyEvent& e) { return e.key == vk::kShift; },
         &HostConsole::onShift},
        // Ctrl counts as a typed key here.
        {"any other key", {vk::kCtrl}, anyKey, &HostConsole::onOther},
    };
    return rows;
}

std::size_t HostConsole::rowFor(const KeyEvent& event) {
    return firstMatch(keyRows(), event);
}

void HostConsole::keyRelease(const KeyEvent& event) {
    // The line is read before the effect runs, because Tab and Backspace act on the text as typed.
    inputLine_ = box_->lastLine();
    quietKey_ = false;
    (this->*keyRows()[rowFor(event)].effect)(event);
    // A quiet key leaves both the caret and the caption untouched.
    if (quietKey_)
        return;
    box_->caretToEnd();
    setCaption(currentDevice() + " working      击键总数 fl:" + std::to_string(fl_) +
               "    相对次数 kn:" + std::to_string(kn_) + "    键值:" + std::to_string(event.key));
}

void HostConsole::onEnter(const KeyEvent&) {
    fl_ = 0;
    kn_ = 0;
    executionTimer_->start();
}

void HostConsole::onTab(const KeyEvent&) {
    // Completion only at the root prompt.
    if (!text::contains(inputLine_, "#")) {
        quietKey_ = true;
        return;
    }
    EditorState& g = editor();
    const std::string& line = inputLine_;
    const auto wordLength =
        static_cast<std::size_t>(std::clamp(kn_, 0, static_cast<int>(line.size())));
    const std::string head = text::left(line, line.size() - wordLength);
    std::string word = text::right(line, wordLength);
    if (!word.empty())
        word = help(activeFamily(selection()), word, &g.lastWord);
    box_->setLastLine(head + word);
    inputLine_ = head + word;
    // fl_ is reset from the completed line, so later Backspaces count against the new length.
    fl_ = static_cast<int>(inputLine_.size()) - position1(inputLine_, "#") - 1;
}

void HostConsole::onF2(const KeyEvent&) {
    fl_ = 0;
    replaceText(hostLoginPrompt(currentDevice()));
}

void HostConsole::onF3(const KeyEvent&) {
    fl_ = 0;
    replaceText(hostRootPrompt(currentDevice()));
}

void HostConsole::onBackspace(const KeyEvent&) {
    if (fl_ == 0) {
        // The Backspace has deleted the prompt's closing blank.
        box_->write(promptChar_);
        kn_ = 0;
        return;
    }
    --fl_;
    if (kn_ > 0)
        --kn_;
}

void HostConsole::onOlder(const KeyEvent&) {
    recall(true);
}

void HostConsole::onNewer(const KeyEvent&) {
    recall(false);
}

// h_ persists across calls, so each press moves one prompt line further. Older steps back from the
// line count saved at the last execution, and newer steps forward. Only lines holding "login:" or
// "#" stop the walk.
void HostConsole::recall(bool older) {
    const EditorState& g = editor();
    const auto isPromptLine = [](const std::string& s) {
        return text::contains(s, "login:") || text::contains(s, "#");
    };
    std::string s = inputLine_;
    if (older) {
        while (h_ < g.lineCount) {
            ++h_;
            s = box_->line(g.lineCount - h_);
            if (isPromptLine(s))
                break;
        }
        // Running off the top without reaching a root prompt yields the login prompt.
        if (h_ == g.lineCount && !text::contains(s, "#"))
            s = hostLoginPrompt(currentDevice());
    } else {
        while (h_ > 0) {
            --h_;
            s = box_->line(g.lineCount - h_);
            if (isPromptLine(s))
                break;
        }
        // Back at the newest position, the next prompt itself is shown.
        if (h_ == 0)
            s = g.rootPrompt;
    }
    box_->setLastLine(s);
    fl_ = static_cast<int>(s.size()) - position1(s, "#") - 1;
}

void HostConsole::onSpace(const KeyEvent&) {
    ++fl_;
    kn_ = 0;
}

void HostConsole::onShift(const KeyEvent&) {}

void HostConsole::onOther(const KeyEvent&) {
    ++fl_;
    ++kn_;
}

void HostConsole::activated() {
    ConsoleSelection& shown = selection();
    shown.routerConsoleActive = false;
    shown.switchConsoleActive = false;
    promptChar_ = " ";
    session_.windows().focusText(kind_);
    box_->caretToEnd();
    setCaption(currentDevice() + " is working");
}

bool HostConsole::keyTimersRunning() const {
    return executionTimer_->running();
}

void HostConsole::execute() {
    EditorState& g = editor();
    // The root prompt is set before the row runs, so the login, logout, login-help, telnet and
    // not-recognised rows can replace it for this one line.
    g.rootPrompt = hostRootPrompt(currentDevice());
    fl_ = 0;
    kn_ = 0;
    // The line count is taken before the command adds output, which makes it the anchor that
    // recall counts back from.
    g.lineCount = box_->lineCount();
    inputLine_ = box_->lastLine();
    HostContext ctx{session_, *box_, currentDevice()};
    const HostStep step = runHostLine(ctx, inputLine_);
    if (step == HostStep::Closed)
        return;
    // A handover to another host already ends in that host's prompt, so writing one here would
    // double it.
    if (step != HostStep::HandedOverToHost)
        box_->write(g.rootPrompt);
    keepTextBounded();
    // Bounding the text can drop lines, so h_ is kept within the line count.
    h_ = std::min(h_, g.lineCount);
    // After a telnet to another host the current host is already that host.
    saveTranscript();
    session_.commandExecuted();
    // Only a plain prompt takes back the focus; a handover leaves it with the opened console.
    if (step != HostStep::Prompt)
        return;
    session_.windows().focusText(kind_);
    box_->caretToEnd();
}

}  // namespace pw
