#pragma once
// What the three console windows have in common: the text box, the caption,
// the prompt character and the character counter, and the Transcript save.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/console_limits.hpp"
#include "console/console_state.hpp"
#include "platform/memory_text_box.hpp"
#include "platform/text_box.hpp"

namespace pw {

class ConsoleSession;

class ConsoleWindow {
  public:
    // The window registers itself with the session.
    ConsoleWindow(ConsoleSession& session, ConsoleKind kind);
    virtual ~ConsoleWindow();
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    ConsoleKind kind() const { return kind_; }
    // The session this window works in.
    ConsoleSession& session() { return session_; }

    TextBox& textBox() { return *box_; }
    // The desktop window puts its own text box in; nullptr restores the in-memory one.
    void setTextBox(TextBox* box);
    MemoryTextBox& memoryTextBox() { return memoryBox_; }

    // A key as a text box delivers it: the press before the text box edits,
    // the release after. A key that would type past kLongestConsoleLine is
    // refused whole: pressKey answers false (the text box adds nothing), the
    // console sees neither its press nor its release, and the caption says why.
    //
    // A key counts with the modifiers held when it went down, whichever key of
    // a chord is let go first: students often let go of Ctrl a moment before Z,
    // and a release read with the modifiers of its own moment would lose the
    // chord (Ctrl+Z, Ctrl+Break, Shift for '?').
    bool pressKey(const KeyEvent& event);
    void releaseKey(const KeyEvent& event);
    // The modifier keys down now, as pressKey and releaseKey saw them.
    unsigned modifiersDown() const;
    // The part of pasted text the text box may add: every line of it kept
    // within kLongestConsoleLine, the first counted on the line being typed.
    std::string admitPasted(std::string_view text);

    // What the console does on a key press and release that reach it.
    virtual void keyPress(const KeyEvent& /*event*/) {}
    virtual void keyRelease(const KeyEvent& event) = 0;
    // The window became the active window.
    virtual void activated() = 0;
    // A click into the text box, or any change of its text.
    void clicked() { box_->caretToEnd(); }
    // True while a timer that a key started (execution, help) has still to fire.
    virtual bool keyTimersRunning() const = 0;

    const std::string& caption() const { return caption_; }
    const std::string& promptChar() const { return promptChar_; }
    const std::string& inputLine() const { return inputLine_; }
    int fl() const { return fl_; }

    // The device whose Transcript this window shows.
    virtual const std::string& currentDevice() const = 0;
    // The whole text becomes the Transcript of the current device. Only the
    // end of the text is marked here; the text up to the mark is taken when the
    // Transcripts are read or the window's text is replaced, so a command does
    // not cost what the window already holds.
    void saveTranscript();
    // Puts a marked Transcript into `transcripts`.
    void takeMarkedTranscript(std::map<std::string, std::string>& transcripts);
    // Replaces the whole text; a marked Transcript is taken first.
    void replaceText(std::string_view text);
    // Shows the Transcript of the device the window opens. After either call
    // a new line is being typed, so a full-line notice goes from the caption.
    void showTranscript(std::string_view text);

  protected:
    // The caption; while keys find the line full the notice stands before it.
    void setCaption(std::string caption);
    // After a command: past kMostConsoleLines lines or kLargestConsoleText bytes
    // the oldest lines go, through replaceText, and the recall's line count
    // follows. Answers how many lines went.
    int keepTextBounded();
    // The parts of the session state a console reads and changes.
    EditorState& editor();
    ConsoleSelection& selection();

    ConsoleSession& session_;
    ConsoleKind kind_;
    MemoryTextBox memoryBox_;
    TextBox* box_;
    struct TranscriptMark {
        std::string device;
        TextMark end;
    };
    std::optional<TranscriptMark> transcriptMark_;
    std::string caption_;
    std::string plainCaption_;  // the caption without the full-line notice
    bool lineFull_ = false;     // a key found the line being typed full
    std::optional<int> refusedKey_;
    std::map<int, unsigned> keysDown_;  // each key down, with the modifiers held at its press
    std::string promptChar_;            // re-inserted when Backspace deletes into the prompt
    std::string inputLine_;
    int fl_ = 0;  // characters typed after the prompt character
};

}  // namespace pw
