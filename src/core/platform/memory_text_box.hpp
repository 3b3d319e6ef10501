#pragma once
// A text box held in memory, for the headless runner and the tests. It edits
// its text on key presses the way a desktop text box does, so that the same
// keys give the same text in both. It keeps the start of every line as the
// text changes, so reading a line never splits the whole text.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text_box.hpp"

namespace pw {

class MemoryTextBox : public TextBox {
  public:
    MemoryTextBox() = default;

    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    void write(std::string_view text) override { append(text); }
    void caretToEnd() override {}

    int lineCount() const override;
    std::string line(int index) const override;
    bool endsWithLineBreak() const override { return lineStarts_.back() == text_.size(); }
    void setLastLine(std::string_view line) override;
    std::size_t typingLineSize() const override { return text_.size() - lineStarts_.back(); }
    std::size_t textSize() const override { return text_.size(); }

    // The text box's own handling of a key press: Enter breaks the line,
    // Backspace deletes the character before the caret, a key that types
    // text inserts it unless Ctrl or Alt is held; every other key changes nothing.
    void applyKeyPress(const KeyEvent& event);

  private:
    void append(std::string_view text);
    // Cuts the text to its first `size` bytes.
    void truncate(std::size_t size);

    std::string text_;
    // Where each line starts, as split at the line breaks: always at least the
    // first line, and an empty last line when the text ends with a line break.
    std::vector<std::size_t> lineStarts_{0};
};

}  // namespace pw
