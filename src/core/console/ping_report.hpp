#pragma once
// The ping of the consoles: the path walk from the device of the console
// activated last, and its report (yesno). The report is immediate and its
// figures fixed; only the marks and the rate follow the answer. Every console
// kind pings through here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_state.hpp"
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
// evaluated access list becomes the main window's caption. The session's
// walk observer is told of it (WalkObservation).
WalkAnswer walkFromActiveConsole(ConsoleSession& session, std::string_view destination);

// A walk a console made: a ping, a telnet to an address, or the image
// download's look for its server. The destination as typed.
struct ConsoleWalk {
    PingSource source;
    std::string destination;
};

// Tells `observer` of every walk the consoles of `session` make, right after
// the walk and before its report, for as long as the observation lives: the
// main window draws the way a ping took. The consoles hold only the session
// and need not know who watches, so the observers are kept here, beside the
// one call that walks for them, by session.
class WalkObservation {
  public:
    using Observer = std::function<void(const ConsoleWalk&)>;
    WalkObservation(const ConsoleSession& session, Observer observer);
    ~WalkObservation();
    WalkObservation(const WalkObservation&) = delete;
    WalkObservation& operator=(const WalkObservation&) = delete;

  private:
    unsigned long id_;
};

// Walks to the ping target (the session's pingTarget) and answers whether it
// is reachable.
bool consolePing(ConsoleSession& session);

}  // namespace pw
