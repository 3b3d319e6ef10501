#pragma once
// A fixed text kept as its lines, joined as a text box holds them: every line
// followed by a line break.

#include <span>
#include <string>
#include <string_view>

namespace pw::templates {

inline std::string joinLines(std::span<const std::string_view> lines) {
    std::string text;
    for (auto line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace pw::templates
