#pragma once
// The ping of the consoles: the path walk from the device of the console
// activated last, and its report (yesno). The report is immediate and its
// figures fixed; only the marks and the rate follow the answer. Every console
// kind pings through here.

#include <string>
#include <string_view>
#include <vector>

#include "console/console_globals.hpp"
#include "packet/path_walk.hpp"

namespace pw {

class ConsoleSession;

// The source the consoles choose: the router console when it was activated
// last, else the switch console when it was, else the current host.
PingSource pingSourceFor(const ConsoleSelection& selection);

// The report's five lines and the empty line after them.
std::vector<std::string> pingReport(std::string_view target, bool reachable);

// yesno: the report for the ping target, in the router console when it was
// activated last, in the switch console when that one was.
void yesno(ConsoleSession& session, bool reachable);

// What a walk from the active console's device answered.
struct WalkAnswer {
    bool reachable = false;
    std::string srcAddr;  // the source's own address, which a host's report prints
};

// Walks from the device of the console activated last to the destination.
// The walk's VLANs go to the session's last walk and the trace of an
// evaluated access list becomes the main window's caption.
WalkAnswer walkFromActiveConsole(ConsoleSession& session, std::string_view destination);

// Walks to the ping target (the session's pingTarget) and answers whether it
// is reachable.
bool consolePing(ConsoleSession& session);

}  // namespace pw
