#pragma once
// The SwitchDispatcher: the switch console's execution timer runs the typed
// line through the telnet steps, the two show commands and `swto`, and
// writes the reply.

#include <string>

namespace pw {

class SwitchConsole;

void runSwitchDispatcher(SwitchConsole& console);

// Whether the line asks for a show listing: the two characters after its
// first "#" are "sh" and the character after its first blank is `what`
// ('r' for the running configuration, 'v' for the VLAN list).
bool asksForShow(const std::string& line, char what);

}  // namespace pw
