#include "switch/swto.hpp"

#include "text/slice.hpp"

namespace pw {

std::string switchPrompt(std::string_view line) {
    const auto hash = text::find(line, "#");
    return hash == text::npos ? std::string() : text::left(line, hash + 1);
}

std::string_view swtoRuleFor(std::string_view line) {
    return swtoRules()[firstMatch(swtoRules(), line)].name;
}

SwtoReply swtoReply(SwtoContext& context, const std::string& line) {
    const SwtoRule& rule = swtoRules()[firstMatch(swtoRules(), std::string_view(line))];
    return {rule.effect(context, line), rule.followUp};
}

std::string swto(SwtoContext& context, const std::string& line) {
    return swtoReply(context, line).text;
}

}  // namespace pw
