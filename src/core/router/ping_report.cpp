/*
 * Builds the ping report text and runs the console ping. consolePing feeds the shell state's VLANs
 * into pcping and writes back what the walk changed. yesno prints the fixed-figure report into the
 * console flagged active.
 */
#include "router/ping_report.hpp"

#include "console/consoles.hpp"
#include "console/router_console.hpp"
#include "console/switch_console.hpp"
#include "packet/path_walk.hpp"

namespace pw {

std::vector<std::string> pingReport(std::string_view target, bool reachable) {
    std::vector<std::string> lines{
        "Type escape sequence to abort.",
        "Sending 5, 100-byte ICMP Echos to " + std::string(target) + ", timeout is 2 seconds:"};
    if (reachable) {
        lines.emplace_back(" ! ! ! ! !");
        lines.emplace_back("Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms");
    } else {
        lines.emplace_back(" . . . . .");
        lines.emplace_back("Success rate is 0 percent (0/5)");
    }
    lines.emplace_back();
    return lines;
}

void yesno(Consoles& consoles, bool reachable) {
    const ConsoleGlobals& g = consoles.globals();
    const auto report = pingReport(g.pingTarget, reachable);
    auto addTo = [&report](TextBox& box) {
        for (const auto& line : report) box.addLine(line);
    };
    // The two flags are tested separately, so the report is added to each console whose flag is
    // set.
    if (g.routerConsoleActive)
        addTo(consoles.router().textBox());
    if (g.switchConsoleActive)
        addTo(consoles.switchConsole().textBox());
}

bool consolePing(Consoles& consoles) {
    const ConsoleGlobals& g = consoles.globals();
    ShellState& state = consoles.state();
    PingShared shared{
        .srcAddr = {}, .srcVlan = state.srcVlan, .destVlan = state.destVlan, .accessTrace = {}};
    const bool reachable = pcping(consoles.store(), pingSourceFor(g), g.pingTarget, shared);
    // The VLANs are copied back after the walk, so the next ping starts from the values this walk
    // left.
    state.srcVlan = shared.srcVlan;
    state.destVlan = shared.destVlan;
    if (shared.accessTrace)
        consoles.setMainCaption(*shared.accessTrace);
    return reachable;
}

}  // namespace pw
