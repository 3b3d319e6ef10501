#pragma once
// `into`, the router interpreter: the whole console line, prompt included,
// goes in and the reply comes out, normally the next prompt. There is no mode
// variable; the prompt inside the line decides the mode, and commands are
// recognised by substring tests tried in one fixed order, first match wins.

#include <span>
#include <string>
#include <string_view>

#include "console/console_globals.hpp"
#include "platform/text_box.hpp"
#include "router/router_globals.hpp"
#include "store/config_store.hpp"
#include "text/rule_table.hpp"

namespace pw {

class ConsoleSession;

struct IntoContext {
    ConfigStore& store;
    const std::string& device;  // currentRouter: the section of every read and write
    ConsoleGlobals& globals;
    RouterGlobals& router;
    TextBox& console;  // lines some commands add to the router console
    // The console session, for the ping report and the walk's shared
    // values; without it a ping only sets its target.
    ConsoleSession* session = nullptr;
};

// What the router dispatcher does after the row's effect.
enum class IntoFollowUp {
    None,
    Reload,      // a fresh screen with the stored hostname in user mode
    PressLines,  // two empty lines after "press Enter to get started"
    Transfer,    // an image transfer of the ROM monitor or the copy dialogue
};

// One row of the recognition order.
using IntoRule =
    RuleRow<std::string_view, std::string (*)(IntoContext& context, const std::string& line),
            IntoFollowUp>;
std::span<const IntoRule> intoRules();
// The name of the row that recognises the line.
std::string_view intoRuleFor(std::string_view line);

// The reply and the recognising row's follow-up.
struct IntoReply {
    std::string text;
    IntoFollowUp followUp = IntoFollowUp::None;
};
IntoReply intoReply(IntoContext& context, std::string line);
// The reply alone.
std::string into(IntoContext& context, std::string line);

// The reply of a row that sets none: the line up to and including its first
// "#" (empty without one), which repeats the current prompt.
std::string defaultReply(std::string_view line);

}  // namespace pw
