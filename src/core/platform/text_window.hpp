#pragma once
// A secondary window that shows text: the IP overview, the homework, the
// instruction windows. Lines are added as a text box adds them, each followed
// by a line break.

#include <string>

namespace pw {

struct TextWindow {
    std::string name;  // overview, homework, commands, exercises, usage
    std::string caption;
    bool shown = false;
    std::string text;

    void clear() { text.clear(); }
    void addLine(const std::string& line) {
        text += line;
        text += '\n';
    }
};

}  // namespace pw
