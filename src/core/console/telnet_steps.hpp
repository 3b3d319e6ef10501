#pragma once
// The telnet steps the router and switch consoles take before their
// interpreters: a "#telnet " line (typed at a privileged or configuration
// prompt) and the answer after a "vty password: " prompt are the telnet
// routine's. The host shell takes the same steps as two rows of its own table.

#include <string>

namespace pw {

class ConsoleWindow;

// What the telnet steps did with a line.
enum class TelnetStep {
    None,            // not a telnet line: the line goes on to the interpreter
    Refused,         // a message was added; the line goes on to the interpreter
    Opened,          // the target's console opened: nothing more for this line
    PasswordPrompt,  // the vty password prompt was written instead of a reply
};

// Runs the steps on the console's executed line; messages and the vty
// password prompt go to the console's text box.
TelnetStep telnetSteps(ConsoleWindow& console, const std::string& line);

// True when the line goes on to the interpreter after the telnet steps.
inline bool passedOn(TelnetStep step) {
    return step == TelnetStep::None || step == TelnetStep::Refused;
}

}  // namespace pw
