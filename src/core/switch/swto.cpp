/*
 * Thin entry points that run a line through the swto rule table: one names the matching row, the
 * others return its reply.
 */
#include "switch/swto.hpp"

namespace pw {

std::string_view swtoRuleFor(std::string_view line) {
    return ruleNameFor(swtoRules(), line);
}

CommandReply swtoReply(CommandContext& context, const std::string& line) {
    return replyOf(swtoRules(), context, line);
}

std::string swto(CommandContext& context, const std::string& line) {
    return swtoReply(context, line).text;
}

}  // namespace pw
