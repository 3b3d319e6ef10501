#pragma once
// `swto`, the switch interpreter: the command kit's rows (console/command_kit.hpp)
// in the switch's recognition order, over the kit's context, which holds all
// a switch command needs. The whole console line, prompt included, goes in
// and the reply comes out, normally the next prompt; the prompt inside the
// line decides the mode.

#include <span>
#include <string>
#include <string_view>

#include "console/command_kit.hpp"

namespace pw {

// One row of the recognition order.
using SwtoRule = CommandRule<CommandContext>;
std::span<const SwtoRule> swtoRules();
// The name of the row that recognises the line.
std::string_view swtoRuleFor(std::string_view line);

// The reply and the recognising row's follow-up.
CommandReply swtoReply(CommandContext& context, const std::string& line);
// The reply alone.
std::string swto(CommandContext& context, const std::string& line);

}  // namespace pw
