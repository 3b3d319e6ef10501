#include "platform/text_box.hpp"

#include <vector>

namespace pw {

namespace {

// The text split at its line breaks; "a\n" gives {"a", ""}, "" gives {""}.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int countedLines(const std::vector<std::string>& lines) {
    const int all = static_cast<int>(lines.size());
    return lines.back().empty() ? all - 1 : all;
}

}  // namespace

int TextBox::lineCount() const {
    return countedLines(splitLines(text()));
}

std::string TextBox::line(int index) const {
    const auto lines = splitLines(text());
    if (index < 0 || index >= countedLines(lines))
        return {};
    return lines[static_cast<std::size_t>(index)];
}

std::string TextBox::lastLine() const {
    return line(lineCount() - 1);
}

void TextBox::addLine(std::string_view line) {
    const std::string current = text();
    if (current.empty() || current.back() == '\n') {
        write(std::string(line) + "\n");
    } else {
        write("\n" + std::string(line));
    }
}

void TextBox::setLastLine(std::string_view line) {
    const std::string current = text();
    const int count = lineCount();
    if (count == 0) {
        setText(line);
        return;
    }
    // The last counted line starts after the line break that ends line count-2.
    std::size_t start = 0;
    for (int i = 0; i < count - 1; ++i) start = current.find('\n', start) + 1;
    const auto end = current.find('\n', start);
    std::string replaced = current.substr(0, start) + std::string(line);
    if (end != std::string::npos)
        replaced += current.substr(end);
    setText(replaced);
}

}  // namespace pw
