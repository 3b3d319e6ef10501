#pragma once
// What the router and switch interpreters are both made of: the context a
// command runs in, the reply it gives, a table row and the lookup over a
// table, and the prompt a row repeats. Each interpreter is one ordered table
// of these rows (`into` in router/, `swto` in switch/); the whole console line,
// prompt included, goes in and the reply, normally the next prompt, comes
// out. There is no mode variable: the prompt inside the line decides the mode.

#include <span>
#include <string>
#include <string_view>

#include "console/console_state.hpp"
#include "store/config_store.hpp"
#include "text/rule_table.hpp"

namespace pw {

class ConsoleSession;

// The store, the device and the parts of the session state a command reads
// and changes, all taken from one session, so that a ping and the command that
// set its target cannot look at two different targets.
struct CommandContext {
    CommandContext(ConsoleSession& session, const std::string& device);

    ConsoleSession& session;  // the ping walks from the active console and reports there
    ConfigStore& store;
    const std::string& device;           // the section of every per-device read and write
    ConsoleSelection& selection;         // the prompt's hostname
    InterpreterState& interpreterState;  // the current port or line, the ping target
};

// What the dispatcher does after a row's effect, so that nothing has to be
// read back out of the reply text.
enum class FollowUp {
    None,
    Reload,      // a fresh screen with the stored hostname in user mode (router)
    PressLines,  // two empty lines after "press Enter to get started"
    Transfer,    // an image transfer of the ROM monitor or the copy dialogue (router)
};

struct CommandReply {
    std::string text;
    FollowUp followUp = FollowUp::None;
};

// One row of an interpreter's recognition order, over the interpreter's context.
template <class Context>
using CommandEffect = std::string (*)(Context& context, const std::string& line);
template <class Context>
using CommandRule = RuleRow<std::string_view, CommandEffect<Context>, FollowUp>;

// The name of the row that recognises the line.
template <class Context>
std::string_view ruleNameFor(std::span<const CommandRule<Context>> rules, std::string_view line) {
    return rules[firstMatch(rules, line)].name;
}

// The recognising row's reply and follow-up.
template <class Context>
CommandReply replyOf(std::span<const CommandRule<Context>> rules, Context& context,
                     const std::string& line) {
    const CommandRule<Context>& rule = rules[firstMatch(rules, std::string_view(line))];
    return {rule.effect(context, line), rule.followUp};
}

// A command written once over CommandContext, as a row effect of an
// interpreter whose context extends it (the router's).
template <class Context, CommandEffect<CommandContext> effect>
std::string onCommandContext(Context& context, const std::string& line) {
    return effect(context, line);
}

// The reply of a row that keeps the mode: the line up to and including its
// first "#" (empty without one), which repeats the current prompt.
std::string defaultReply(std::string_view line);

// The text after the line's second blank, empty when it has fewer blanks:
// the word of "enable secret WORD", the address of "ip address A M".
std::string afterSecondBlank(std::string_view line);

}  // namespace pw
