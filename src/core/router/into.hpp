#pragma once
// `into`, the router interpreter: the command kit's rows (console/command_kit.hpp)
// in the router's recognition order, over a context that adds the router's own
// state. The whole console line, prompt included, goes in and the reply comes
// out, normally the next prompt; the prompt inside the line decides the mode.

#include <span>
#include <string>
#include <string_view>

#include "console/command_kit.hpp"
#include "platform/text_box.hpp"
#include "router/router_globals.hpp"

namespace pw {

struct IntoContext : CommandContext {
    IntoContext(ConsoleSession& session, const std::string& device, RouterGlobals& router,
                TextBox& console);

    RouterGlobals& router;
    TextBox& console;  // lines some commands add to the router console
};

// One row of the recognition order.
using IntoRule = CommandRule<IntoContext>;
std::span<const IntoRule> intoRules();
// The name of the row that recognises the line.
std::string_view intoRuleFor(std::string_view line);

// The reply and the recognising row's follow-up; a NUL ending the line is dropped first.
CommandReply intoReply(IntoContext& context, std::string line);
// The reply alone.
std::string into(IntoContext& context, std::string line);

}  // namespace pw
