/*
 * Binds the router state and console to the shared command context and runs lines through the
 * router's rule table. intoReply drops a trailing NUL before matching, and into keeps only the
 * reply text.
 */
#include "router/into.hpp"

namespace pw {

IntoContext::IntoContext(ConsoleSession& session_, const std::string& device_,
                         RouterGlobals& router_, TextBox& console_)
    : CommandContext(session_, device_), router(router_), console(console_) {}

std::string_view intoRuleFor(std::string_view line) {
    return ruleNameFor(intoRules(), line);
}

CommandReply intoReply(IntoContext& context, std::string line) {
    if (!line.empty() && line.back() == '\0')
        line.pop_back();
    return replyOf(intoRules(), context, line);
}

std::string into(IntoContext& context, std::string line) {
    return intoReply(context, std::move(line)).text;
}

}  // namespace pw
