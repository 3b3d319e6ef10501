#pragma once
// The telnet steps every console takes before its interpreter: a "#telnet "
// line and the "vty password: " answer are the telnet routine's. The router,
// switch and host consoles all telnet, so the steps live here, once.

#include <string>

namespace pw {

class ConsoleSession;

// What the telnet steps did with a line.
enum class TelnetStep {
    None,            // not a telnet line: the line goes on to the interpreter
    Refused,         // a message was added; the line goes on to the interpreter
    Opened,          // the target's console opened: nothing more for this line
    PasswordPrompt,  // the vty password prompt was written instead of a reply
};

// Telnet lines are answered by the telnet routine once devices can be
// reached; until then they go on to the interpreter as any line.
TelnetStep telnetSteps(ConsoleSession& session, const std::string& line);

// True when the line goes on to the interpreter after the telnet steps.
inline bool passedOn(TelnetStep step) {
    return step == TelnetStep::None || step == TelnetStep::Refused;
}

}  // namespace pw
