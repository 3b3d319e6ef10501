#include "router/into.hpp"

#include "text/slice.hpp"

namespace pw {

std::string defaultReply(std::string_view line) {
    const auto hash = text::find(line, "#");
    return hash == text::npos ? std::string() : text::left(line, hash + 1);
}

std::string_view intoRuleFor(std::string_view line) {
    return intoRules()[firstMatch(intoRules(), line)].name;
}

IntoReply intoReply(IntoContext& context, std::string line) {
    if (!line.empty() && line.back() == '\0')
        line.pop_back();
    const IntoRule& rule = intoRules()[firstMatch(intoRules(), std::string_view(line))];
    return {rule.effect(context, line), rule.followUp};
}

std::string into(IntoContext& context, std::string line) {
    return intoReply(context, std::move(line)).text;
}

}  // namespace pw
