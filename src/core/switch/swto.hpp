#pragma once
// `swto`, the switch interpreter: the whole console line, prompt included,
// goes in and the reply comes out, normally the next prompt. There is no mode
// variable; the prompt inside the line decides the mode, and commands are
// recognised by substring tests tried in one fixed order, first match wins.

#include <span>
#include <string>
#include <string_view>

#include "console/console_globals.hpp"
#include "store/config_store.hpp"
#include "text/rule_table.hpp"

namespace pw {

class ConsoleSession;

struct SwtoContext {
    ConfigStore& store;
    const std::string& device;  // currentSwitch: the section of every per-switch read and write
    ConsoleGlobals& globals;
    // The console session, for the ping report and the walk's shared
    // values; without it a ping only sets its target.
    ConsoleSession* session = nullptr;
};

// What the switch dispatcher does after the row's effect.
enum class SwtoFollowUp {
    None,
    PressLines,  // two empty lines after "press Enter to get started"
};

// One row of the recognition order.
using SwtoRule =
    RuleRow<std::string_view, std::string (*)(SwtoContext& context, const std::string& line),
            SwtoFollowUp>;
std::span<const SwtoRule> swtoRules();
// The name of the row that recognises the line.
std::string_view swtoRuleFor(std::string_view line);

// The reply and the recognising row's follow-up.
struct SwtoReply {
    std::string text;
    SwtoFollowUp followUp = SwtoFollowUp::None;
};
SwtoReply swtoReply(SwtoContext& context, const std::string& line);
// The reply alone.
std::string swto(SwtoContext& context, const std::string& line);

// The reply of a row that keeps the mode: the line up to and including its
// first "#" (empty without one), which repeats the current prompt.
std::string switchPrompt(std::string_view line);

}  // namespace pw
