#pragma once
// The host's commands: a small root shell behind the host console. It keeps no
// login state: the prompt at the start of the executed line decides, and
// every command is recognised by a substring test that includes the root
// prompt's "#". The rows are tried in one fixed order, first match wins.

#include <span>
#include <string>
#include <string_view>

#include "text/rule_table.hpp"

namespace pw {

class ConsoleSession;
class TextBox;

// What a row tests: the executed line, and the host whose console runs it
// (the login and show rows compare the whole line with that host's prompts).
struct HostLine {
    std::string_view line;
    std::string_view host;
};

// What the console does after a row.
enum class HostStep {
    Prompt,            // the next prompt (rootPrompt) follows
    HandedOver,        // telnet opened a router or switch console: the prompt follows,
                       // but the host console no longer takes the focus
    HandedOverToHost,  // the window shows another host's Transcript, which ends
                       // in that host's own prompt: no prompt is added
    Closed,            // the window closed: nothing more, not even the Transcript save
};

// The context a host command runs in.
struct HostContext {
    ConsoleSession& session;
    TextBox& console;  // lines are added after the executed line
    std::string host;  // currentHost when the line was taken: the section of every key
};

using HostEffect = HostStep (*)(HostContext& ctx, const HostLine& line);
using HostRow = RuleRow<HostLine, HostEffect>;

std::span<const HostRow> hostRows();

// Runs the row that recognises the line; the session's rootPrompt holds the next prompt.
HostStep runHostLine(HostContext& ctx, std::string_view line);

// The host's prompts.
std::string hostLoginPrompt(std::string_view host);
std::string hostRootPrompt(std::string_view host);

}  // namespace pw
