/*
 * Builds line adding, the end mark and the text up to a mark from the line access that each box
 * provides.
 */
#include "platform/text_box.hpp"

namespace pw {

void TextBox::addLine(std::string_view line) {
    std::string added;
    added.reserve(line.size() + 1);
    if (endsWithLineBreak()) {
        added.append(line).push_back('\n');
    } else {
        added.append("\n").append(line);
    }
    write(added);
}

TextMark TextBox::end() const {
    const int lines = lineCount();
    if (endsWithLineBreak())
        return {lines, 0};
    return {lines - 1, line(lines - 1).size()};
}

std::string TextBox::textUpTo(TextMark mark) const {
    std::string all = text();
    std::size_t at = 0;
    for (int breaks = 0; breaks < mark.lineBreaks; ++breaks) {
        // One line break is skipped per counted break; if fewer exist, the text is shorter than
        // the mark and is returned whole.
        at = all.find('\n', at);
        if (at == std::string::npos)
            return all;
        ++at;
    }
    // A tail longer than the remaining bytes leaves the text uncut.
    if (mark.tail < all.size() - at)
        all.resize(at + mark.tail);
    return all;
}

}  // namespace pw
