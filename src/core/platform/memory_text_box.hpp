#pragma once
// A text box held in memory, for the headless runner and the tests. It edits
// its text on key presses the way a desktop text box does, so that the same
// keys give the same text in both.

#include <string>

#include "platform/text_box.hpp"

namespace pw {

class MemoryTextBox : public TextBox {
  public:
    std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = std::string(text); }
    void write(std::string_view text) override { text_ += text; }
    void caretToEnd() override {}

    // The text box's own handling of a key press: Enter breaks the line,
    // Backspace deletes the character before the caret, a key that types
    // text inserts it unless Ctrl or Alt is held; every other key changes nothing.
    void applyKeyPress(const KeyEvent& event);

  private:
    std::string text_;
};

}  // namespace pw
