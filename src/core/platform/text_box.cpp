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

}  // namespace pw
