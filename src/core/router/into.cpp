#include "router/into.hpp"

#include "text/slice.hpp"

namespace pw {

std::string defaultReply(std::string_view line) {
    const auto hash = text::find(line, "#");
    return hash == text::npos ? std::string() : text::left(line, hash + 1);
}

int intoRuleFor(std::string_view line) {
    for (const auto& rule : intoRules()) {
        if (rule.test(line))
            return rule.number;
    }
    return intoRules().back().number;
}

std::string into(IntoContext& context, std::string line) {
    if (!line.empty() && line.back() == '\0')
        line.pop_back();
    for (const auto& rule : intoRules()) {
        if (rule.test(line))
            return rule.effect(context, line);
    }
    return line;
}

}  // namespace pw
