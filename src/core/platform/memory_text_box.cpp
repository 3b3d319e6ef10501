/*
 * Keeps the text as one string plus an index of line starts that append extends and truncate
 * shrinks; setText, setLastLine and Backspace are built from those two steps, so no edit rescans
 * the whole text. line() and lineCount() read only the index, and the empty last line after a
 * final line break is indexed but not counted.
 */
#include "platform/memory_text_box.hpp"

#include <cstring>

namespace pw {

void MemoryTextBox::setText(std::string_view text) {
    // `text` may be a view of this box's own text.
    std::string replaced(text);
    text_.clear();
    lineStarts_.assign(1, 0);
    append(replaced);
}

void MemoryTextBox::append(std::string_view text) {
    // Only the appended bytes are scanned, and each line break adds the offset after it; appending
    // "a\nb" to "x" gives "xa\nb" and starts 0 and 3.
    const std::size_t base = text_.size();
    text_ += text;
    const char* begin = text_.data() + base;
    const char* end = text_.data() + text_.size();
    for (const char* p = begin; p < end;) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (found == nullptr)
            break;
        const char* lineBreak = static_cast<const char*>(found);
        lineStarts_.push_back(static_cast<std::size_t>(lineBreak - text_.data()) + 1);
        p = lineBreak + 1;
    }
}

void MemoryTextBox::truncate(std::size_t size) {
    text_.erase(size);
    // A line whose line break was cut no longer starts anywhere.
    while (lineStarts_.size() > 1 && lineStarts_.back() > size) lineStarts_.pop_back();
}

int MemoryTextBox::lineCount() const {
    const int all = static_cast<int>(lineStarts_.size());
    return endsWithLineBreak() ? all - 1 : all;
}

std::string MemoryTextBox::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = lineStarts_[i];
    // The end is one before the next start, which drops the line break; the last indexed line ends
    // at the end of the text.
    const std::size_t end = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] - 1 : text_.size();
    return text_.substr(start, end - start);
}

void MemoryTextBox::setLastLine(std::string_view line) {
    const int count = lineCount();
    if (count == 0) {
        setText(line);
        return;
    }
    // What follows the last counted line is its line break, if any.
    const auto last = static_cast<std::size_t>(count - 1);
    // A later start exists only when a line break follows the last counted line; "ab\n" has starts
    // 0 and 3 but one counted line.
    const bool lineBreakFollows = last + 1 < lineStarts_.size();
    std::string replacement(line);
    if (lineBreakFollows)
        replacement += '\n';
    truncate(lineStarts_[last]);
    append(replacement);
}

void MemoryTextBox::applyKeyPress(const KeyEvent& event) {
    if (event.key == vk::kEnter) {
        append("\n");
    } else if (event.key == vk::kBackspace) {
        if (text_.empty())
            return;
        // One character, however many bytes of UTF-8 it takes.
        std::size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        truncate(cut);
    } else if (!event.text.empty() && (event.modifiers & (kCtrl | kAlt)) == 0) {
        append(event.text);
    }
}

}  // namespace pw
