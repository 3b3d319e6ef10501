#pragma once
// What the three console windows have in common: the text box, the caption,
// the prompt character and the character counter, and the Transcript save.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/console_globals.hpp"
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

    // A key press reaches the console before the text box edits, the release after.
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

  protected:
    void setCaption(std::string caption);
    ConsoleGlobals& globals();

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
    std::string promptChar_;  // re-inserted when Backspace deletes into the prompt
    std::string inputLine_;
    int fl_ = 0;  // characters typed after the prompt character
};

}  // namespace pw
