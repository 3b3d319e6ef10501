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

std::string into(IntoContext& context, std::string line);

// One row of the recognition order.
struct IntoRule {
    int number;
    std::string_view example;  // a line this row must catch
    bool (*test)(std::string_view line);
    std::string (*effect)(IntoContext& context, const std::string& line);
};
std::span<const IntoRule> intoRules();
// The number of the row that recognises the line.
int intoRuleFor(std::string_view line);

// The reply of a row that sets none: the line up to and including its first
// "#" (empty without one), which repeats the current prompt.
std::string defaultReply(std::string_view line);

}  // namespace pw
