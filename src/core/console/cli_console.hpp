#pragma once
// The line editor of the router and switch consoles, which are twins: the
// key-release table, the common tail after every key, Tab completion, history
// recall, the "?" help and the steps every executed command shares.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_window.hpp"
#include "console/key_table.hpp"
#include "platform/timers.hpp"

namespace pw {

// What the router and switch consoles differ in, besides their break key and
// their dispatcher; the console kind chooses them.
struct CliTraits {
    std::string_view helpMarker;       // what "?" help looks for: "?" router, "??" switch
    std::string_view defaultHostname;  // the prompt's hostname while none is stored
    std::string_view startCaption;     // after the device in the caption on activation
    std::string_view captionLead;      // between the device and the key counts
    bool caretToEndAfterTyping;        // the router puts the caret at the end after a typed key
};

class CliConsole : public ConsoleWindow {
  public:
    CliConsole(ConsoleSession& session, ConsoleKind kind);
    ~CliConsole() override;

    void keyPress(const KeyEvent& event) override;
    void keyRelease(const KeyEvent& event) override;
    bool keyTimersRunning() const override;
    // The console becomes the one pings start from; the prompt's hostname is
    // read from the store.
    void activated() override;
    // The current router or switch.
    const std::string& currentDevice() const override;

    // The key table, tested in this order on key release; the first row that
    // holds acts, then the tail runs.
    using KeyRow = KeyRule<CliConsole>;
    static const std::vector<KeyRow>& keyRows();
    static std::size_t rowFor(const KeyEvent& event);

    // Steps of an executed command, in the order the dispatchers take them.
    // The history anchor is set and the command line (prompt included) returned.
    std::string beginCommand();
    // The reply is written; a reply equal to a line that is more than a bare
    // prompt is not recognised: "?" and the line's prompt answer it instead.
    void writeReply(const std::string& line, std::string reply);
    // The two empty lines after "press Enter to get started".
    void addPressLines();
    // The counters are reset, the Transcript saved and the caption set.
    void commandDone(bool handedOver);

    void setPromptChar(std::string promptChar) { promptChar_ = std::move(promptChar); }
    // The dispatcher may stand another line in for the typed one; recall starts from it.
    void setInputLine(std::string line) { inputLine_ = std::move(line); }

  protected:
    // Ctrl+Break (and Ctrl+Delete): the router and switch differ.
    virtual void breakKey() = 0;
    // The execution timer's work: the console's dispatcher.
    virtual void execute() = 0;
    // The screen the break key leaves: `lines`, then the user prompt of
    // `hostname`, which the prompt keeps from now on.
    void breakTo(std::string_view hostname, std::initializer_list<std::string_view> lines = {});

  private:
    void onEnter(const KeyEvent&);
    void onTab(const KeyEvent&);
    void onBackspace(const KeyEvent&);
    void onF2(const KeyEvent&);
    void onF3(const KeyEvent&);
    void onOlder(const KeyEvent&);
    void onNewer(const KeyEvent&);
    void onCtrlZ(const KeyEvent&);
    void onBreak(const KeyEvent&);
    void onSeparator(const KeyEvent&);
    void onModifier(const KeyEvent&);
    void onOther(const KeyEvent&);

    void clearScreen(const std::string& promptChar);
    void recall(bool older);
    void tail(const KeyEvent& event);
    void helpStep();

    CliTraits traits_;
    std::unique_ptr<Timer> executionTimer_;  // 20 ms after Enter
    std::unique_ptr<Timer> helpTimer_;       // 100 ms after "?"
};

// The editor's count of characters after the prompt: the line's length less
// the 1-based positions of its first "#" and its first ">" (0 when absent).
int charactersAfterPrompt(std::string_view line);

}  // namespace pw
