/*
 * Implements the router and switch command-line console windows. Each key release goes through an
 * ordered table of key rows, and then tail() recomputes the input line, the last word and the
 * caption. Enter and Shift+/ only start timers, so command execution (20 ms) and context help (100
 * ms) run after the key handler has returned. The editing counters and history position live in
 * the session's shared editor() and selection() state, which beginCommand and commandDone update
 * around each command.
 */
#include "console/cli_console.hpp"

#include <algorithm>

#include "console/console_session.hpp"
#include "console/help_step.hpp"
#include "console/keyword_lookup.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

// A history line counts as a command line when it holds a prompt character.
bool hasPromptChar(std::string_view s) {
    return text::contains(s, ">") || text::contains(s, "#");
}

// The line's text up to and including its first ">" or "#".
std::string promptPart(std::string_view line) {
    // "R1(config)#show" gives "R1(config)#"; a line with no prompt gives an empty string.
    const auto p = line.find_first_of(">#");
    return p == std::string_view::npos ? std::string() : text::left(line, p + 1);
}

// True only when the prompt character ends the line, as in "R1#".
bool isBarePrompt(std::string_view line) {
    const auto p = line.find_first_of(">#");
    return p != std::string_view::npos && p + 1 == line.size();
}

CliTraits traitsOf(ConsoleKind kind) {
    if (kind == ConsoleKind::Router) {
        return {.helpMarker = "?",
                .defaultHostname = "router",
                .startCaption = "  开始工作 ",
                .captionLead = "  ",
                .caretToEndAfterTyping = true};
    }
    return {.helpMarker = "??",
            .defaultHostname = "switch",
            .startCaption = "  开始工作",
            .captionLead = " ",
            .caretToEndAfterTyping = false};
}

}  // namespace

int charactersAfterPrompt(std::string_view line) {
    return static_cast<int>(line.size()) - position1(line, "#") - position1(line, ">");
}

CliConsole::CliConsole(ConsoleSession& session, ConsoleKind kind)
    : ConsoleWindow(session, kind), traits_(traitsOf(kind)) {
    const std::string prefix = kind == ConsoleKind::Router ? "router." : "switch.";
    // Each callback stops its own timer first, so each start() leads to exactly one run.
    executionTimer_ = session.timers().create(prefix + "Timer1", 20, [this] {
        executionTimer_->stop();
        execute();
    });
    helpTimer_ = session.timers().create(prefix + "Timer3", 100, [this] {
        helpTimer_->stop();
        helpStep();
    });
}

CliConsole::~CliConsole() = default;

void CliConsole::activated() {
    ConsoleSelection& g = selection();
    g.routerConsoleActive = kind_ == ConsoleKind::Router;
    g.switchConsoleActive = kind_ == ConsoleKind::Switch;
    // The hostname is read again from the store on every activation, so the window follows the
    // device currently selected.
    box_->caretToEnd();
    // The hostname comes from the store: it also ends the router's ROM monitor "rommon".
    g.currentHostname =
        session_.store().read(currentDevice(), keys::kHostname, traits_.defaultHostname);
    setCaption(currentDevice() + std::string(traits_.startCaption));
}

const std::string& CliConsole::currentDevice() const {
    const ConsoleSelection& selection = session_.selection();
    return kind_ == ConsoleKind::Router ? selection.currentRouter : selection.currentSwitch;
}

// Clears the window, writes the given lines, and leaves a ">" prompt under the given hostname.
void CliConsole::breakTo(std::string_view hostname, std::initializer_list<std::string_view> lines) {
    fl_ = 0;
    replaceText("");
    for (const std::string_view line : lines) box_->addLine(line);
    box_->write(std::string(hostname) + ">");
    selection().currentHostname = hostname;
    promptChar_ = ">";
}

const std::vector<CliConsole::KeyRow>& CliConsole::keyRows() {
    // Rows are tried in order and the first match decides. The modifier row keeps Shift and Ctrl
    // releases away from onOther. The separator row sits before the last row, so space, '>'
    // (Shift+.) and '#' (Shift+3) are not counted as word characters.
    static const std::vector<KeyRow> rows = {
        {"Enter",
         {vk::kEnter},
         [](const KeyEvent& e) { return e.key == vk::kEnter; },
         &CliConsole::onEnter},
        {"Tab",
         {vk::kTab},
         [](const KeyEvent& e) { return e.key == vk::kTab; },
         &CliConsole::onTab},
        {"Backspace",
         {vk::kBackspace},
         [](const KeyEvent& e) { return e.key == vk::kBackspace; },
         &CliConsole::onBackspace},
        {"F2", {vk::kF2}, [](const KeyEvent& e) { return e.key == vk::kF2; }, &CliConsole::onF2},
        {"F3", {vk::kF3}, [](const KeyEvent& e) { return e.key == vk::kF3; }, &CliConsole::onF3},
        {"Up, Ctrl+P",
         {vk::kP, kCtrl},
         [](const KeyEvent& e) { return e.key == vk::kUp || (e.key == vk::kP && e.only(kCtrl)); },
         &CliConsole::onOlder},
        {"Down",
         {vk::kDown, kShift},
         [](const KeyEvent& e) { return e.key == vk::kDown; },
         &CliConsole::onNewer},
        {"Ctrl+Z",
         {vk::kZ, kCtrl},
         [](const KeyEvent& e) { return e.key == vk::kZ && e.only(kCtrl); },
         &CliConsole::onCtrlZ},
        {"Ctrl+Delete",
         {vk::kDelete, kCtrl},
         [](const KeyEvent& e) { return e.key == vk::kDelete && e.only(kCtrl); },
         &CliConsole::onBreak},
        {"Ctrl+Break",
         {vk::kCancel, kCtrl},
         [](const KeyEvent& e) { return e.key == vk::kCancel && e.only(kCtrl); },
         &CliConsole::onBreak},
        {"Space, >, #",
         {vk::k3, kShift},
         [](const KeyEvent& e) {
             return e.key == vk::kSpace ||
                    ((e.key == vk::kPeriod || e.key == vk::k3) && e.only(kShift));
         },
         &CliConsole::onSeparator},
        {"Shift, Ctrl",
         {vk::kCtrl},
         [](const KeyEvent& e) { return e.key == vk::kShift || e.key == vk::kCtrl; },
         &CliConsole::onModifier},
        {"any other key", {vk::kZ}, anyKey, &CliConsole::onOther},
    };
    return rows;
}

std::size_t CliConsole::rowFor(const KeyEvent& event) {
    return firstMatch(keyRows(), event);
}

void CliConsole::keyPress(const KeyEvent& event) {
    // The "?" itself is typed by the text box; the help runs 100 ms later.
    if (event.key == vk::kSlash && event.only(kShift))
        helpTimer_->start();
}

void CliConsole::keyRelease(const KeyEvent& event) {
    (this->*keyRows()[rowFor(event)].effect)(event);
    tail(event);
}

bool CliConsole::keyTimersRunning() const {
    return executionTimer_->running() || helpTimer_->running();
}

void CliConsole::onEnter(const KeyEvent&) {
    // Execution is deferred to the 20 ms timer, which runs once this handler has returned.
    EditorState& g = editor();
    g.historyBack = 0;
    g.kn = 0;
    fl_ = 0;
    executionTimer_->start();
}

void CliConsole::onTab(const KeyEvent&) {
    EditorState& g = editor();
    const std::string line = box_->lastLine();
    // The clamp keeps the cut inside the line. For "R1#sh" with kn=2, head is "R1#", and "sh" is
    // replaced by whatever help returns.
    const auto wordLength =
        static_cast<std::size_t>(std::clamp(g.kn, 0, static_cast<int>(line.size())));
    const std::string head = text::left(line, line.size() - wordLength);
    std::string word = text::right(line, wordLength);
    // With no matching keyword the typed prefix is removed.
    if (!word.empty())
        word = help(activeFamily(selection()), word, &g.lastWord);
    box_->setLastLine(head + word);
}

void CliConsole::onBackspace(const KeyEvent&) {
    // With nothing typed after the prompt the Backspace has deleted the prompt character.
    if (fl_ == 0)
        box_->write(promptChar_);
}

void CliConsole::clearScreen(const std::string& promptChar) {
    // The whole text is replaced and lineCount is zeroed, so recall finds no history lines
    // afterwards.
    replaceText(selection().currentHostname + promptChar);
    editor().lineCount = 0;
    promptChar_ = promptChar;
    fl_ = 0;
}

void CliConsole::onF2(const KeyEvent&) {
    clearScreen(">");
}

void CliConsole::onF3(const KeyEvent&) {
    clearScreen("#");
}

void CliConsole::onOlder(const KeyEvent&) {
    recall(true);
}

void CliConsole::onNewer(const KeyEvent&) {
    recall(false);
}

void CliConsole::recall(bool older) {
    EditorState& g = editor();
    // The history is the text on screen, walked from the line of the last command.
    std::string s = inputLine_;
    if (older) {
        // Going older stops at the first earlier line that holds '>' or '#'. At the top, without
        // '#', it shows hostname + "#".
        while (g.historyBack < g.lineCount) {
            ++g.historyBack;
            s = box_->line(g.lineCount - g.historyBack);
            if (hasPromptChar(s))
                break;
        }
        if (g.historyBack == g.lineCount && !text::contains(s, "#"))
            s = selection().currentHostname + "#";
    } else {
        // Going newer walks back toward the command line. At the bottom, without '#', it shows
        // hostname + "(config)#".
        while (g.historyBack > 0) {
            --g.historyBack;
            s = box_->line(g.lineCount - g.historyBack);
            if (hasPromptChar(s))
                break;
        }
        if (g.historyBack == 0 && !text::contains(s, "#"))
            s = selection().currentHostname + "(config)#";
    }
    box_->setLastLine(s);
    fl_ = static_cast<int>(s.size()) - position1(s, "#");
}

void CliConsole::onCtrlZ(const KeyEvent&) {
    fl_ = 0;
    box_->addLine("");
    box_->write(selection().currentHostname + "#");
}

void CliConsole::onBreak(const KeyEvent&) {
    breakKey();
}

void CliConsole::onSeparator(const KeyEvent&) {
    ++fl_;
    editor().kn = 0;
}

void CliConsole::onModifier(const KeyEvent&) {}

void CliConsole::onOther(const KeyEvent&) {
    ++editor().kn;
    ++fl_;
    if (traits_.caretToEndAfterTyping)
        box_->caretToEnd();
}

void CliConsole::tail(const KeyEvent& event) {
    EditorState& g = editor();
    inputLine_ = box_->lastLine();
    fl_ = charactersAfterPrompt(inputLine_);
    // For "R1#show ip" the last word is "ip" and kn is 2. With no space in the line, the whole
    // line is the last word.
    if (!text::contains(inputLine_, " ")) {
        g.lastWord = inputLine_;
        g.kn = fl_;
    } else {
        g.lastWord = text::afterLast(inputLine_, " ");
        g.kn = static_cast<int>(g.lastWord.size());
    }
    setCaption(currentDevice() + std::string(traits_.captionLead) +
               "击键计数fl=" + std::to_string(fl_) + "  相对计数kn=" + std::to_string(g.kn) +
               "  键值:" + std::to_string(event.key) +
               "  L-h=" + std::to_string(g.lineCount - g.historyBack));
}

void CliConsole::helpStep() {
    EditorState& g = editor();
    // contextHelp works on the last line. Its body goes on a new line, and the line it returns is
    // written after that.
    const auto answer =
        contextHelp(box_->lastLine(), traits_.helpMarker, selection().currentHostname);
    if (!answer)
        return;  // the "?" stays on a line without a prompt
    g.lastWord = answer->lastWord;
    box_->addLine(answer->body);
    box_->write(answer->line);
}

std::string CliConsole::beginCommand() {
    // Records lineCount before the command runs, so a later recall walks back from this command's
    // line.
    editor().lineCount = box_->lineCount();
    inputLine_ = box_->lastLine();
    return inputLine_;
}

void CliConsole::writeReply(const std::string& line, std::string reply) {
    // A reply equal to the line means the command was not understood. For "R1#foo" the console
    // prints "?" and then "R1#". A bare prompt such as "R1#" is echoed as it is.
    if (reply == line && !isBarePrompt(line)) {
        box_->addLine("?");
        reply = promptPart(line);
    }
    box_->write(reply);
    if (text::contains(reply, "#"))
        promptChar_ = "#";
    // When the reply holds both characters, ">" wins because it is checked last.
    if (text::contains(reply, ">"))
        promptChar_ = ">";
}

void CliConsole::addPressLines() {
    box_->addLine("");
    box_->addLine("");
}

void CliConsole::commandDone(bool handedOver) {
    // Counters are zeroed before the text is bounded and the transcript saved. When the command
    // handed control elsewhere, focus and caption are left alone.
    fl_ = 0;
    editor().kn = 0;
    keepTextBounded();
    saveTranscript();
    session_.commandExecuted();
    if (handedOver)
        return;
    session_.windows().focusText(kind_);
    box_->caretToEnd();
    setCaption(currentDevice() + std::string(traits_.captionLead) +
               "绝对击键次数 fl=0 ,  相对击键次数 kn=0 ");
}

}  // namespace pw
