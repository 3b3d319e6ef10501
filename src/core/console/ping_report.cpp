#include "console/ping_report.hpp"

#include "console/console_session.hpp"
#include "console/console_window.hpp"

namespace pw {

PingSource pingSourceFor(const ConsoleSelection& selection) {
    if (selection.routerConsoleActive)
        return {PingSourceKind::Router, selection.currentRouter};
    if (selection.switchConsoleActive)
        return {PingSourceKind::Switch, selection.currentSwitch};
    return {PingSourceKind::Host, selection.currentHost};
}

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

void yesno(ConsoleSession& session, bool reachable) {
    const ConsoleSelection& g = session.selection();
    const auto report = pingReport(session.shared().pingTarget, reachable);
    auto addTo = [&session, &report](ConsoleKind kind) {
        if (!session.hasWindow(kind))
            return;
        TextBox& box = session.window(kind).textBox();
        for (const auto& line : report) box.addLine(line);
    };
    if (g.routerConsoleActive)
        addTo(ConsoleKind::Router);
    if (g.switchConsoleActive)
        addTo(ConsoleKind::Switch);
}

WalkAnswer walkFromActiveConsole(ConsoleSession& session, std::string_view destination) {
    WalkVlans& walk = session.lastWalk();
    PingShared shared{.srcAddr = {}, .srcVlan = walk.src, .destVlan = walk.dest, .accessTrace = {}};
    const bool reachable =
        pcping(session.store(), pingSourceFor(session.selection()), destination, shared);
    walk.src = shared.srcVlan;
    walk.dest = shared.destVlan;
    if (shared.accessTrace)
        session.setMainCaption(*shared.accessTrace);
    return {reachable, shared.srcAddr};
}

bool consolePing(ConsoleSession& session) {
    return walkFromActiveConsole(session, session.shared().pingTarget).reachable;
}

}  // namespace pw
