/*
 * Runs the consoles' pings: pingSourceFor picks the source from the selection flags, pcping walks
 * from it with the session's last-walk VLANs as both input and output, and yesno writes the
 * fixed-figure report to the router or switch window. Walk observers live in one process-wide
 * list, each entry tagged with its session's address and a unique id. WalkObservation adds and
 * removes its own entry, and each walk through walkFromActiveConsole tells that session's
 * observers before it returns.
 */
#include "console/ping_report.hpp"

#include "console/console_session.hpp"
#include "console/console_window.hpp"

namespace pw {

namespace {

struct WalkObserver {
    unsigned long id;
    const ConsoleSession* session;
    WalkObservation::Observer observer;
};

std::vector<WalkObserver>& walkObservers() {
    static std::vector<WalkObserver> all;
    return all;
}

void tellWalkObservers(const ConsoleSession& session, const ConsoleWalk& walk) {
    // Copies: an observer may end its own observation or start another.
    std::vector<WalkObservation::Observer> observers;
    for (const WalkObserver& entry : walkObservers()) {
        // Only entries registered for this very session that hold a non-empty function run, in the
        // order they were registered.
        if (entry.session == &session && entry.observer)
            observers.push_back(entry.observer);
    }
    for (const auto& observer : observers) observer(walk);
}

}  // namespace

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
    const auto report = pingReport(session.interpreterState().pingTarget, reachable);
    auto addTo = [&session, &report](ConsoleKind kind) {
        if (!session.hasWindow(kind))
            return;
        TextBox& box = session.window(kind).textBox();
        for (const auto& line : report) box.addLine(line);
    };
    // The flags are tested separately, so with both set both windows get the report; a host
    // console gets nothing here, and a kind without a window is skipped.
    if (g.routerConsoleActive)
        addTo(ConsoleKind::Router);
    if (g.switchConsoleActive)
        addTo(ConsoleKind::Switch);
}

WalkAnswer walkFromActiveConsole(ConsoleSession& session, std::string_view destination) {
    WalkVlans& walk = session.lastWalk();
    // The walk reads the previous VLANs and the lines below write them back, so consecutive pings
    // share them; srcAddr starts empty for pcping to fill.
    PingShared shared{.srcAddr = {}, .srcVlan = walk.src, .destVlan = walk.dest, .accessTrace = {}};
    const PingSource source = pingSourceFor(session.selection());
    const bool reachable = pcping(session.store(), source, destination, shared);
    walk.src = shared.srcVlan;
    walk.dest = shared.destVlan;
    if (shared.accessTrace)
        session.setMainCaption(*shared.accessTrace);
    tellWalkObservers(session, {source, std::string(destination)});
    return {reachable, shared.srcAddr};
}

bool consolePing(ConsoleSession& session) {
    return walkFromActiveConsole(session, session.interpreterState().pingTarget).reachable;
}

WalkObservation::WalkObservation(const ConsoleSession& session, Observer observer) {
    // Ids start at 1 and never repeat, so the destructor removes only this entry even when a
    // session has several observations.
    static unsigned long nextId = 0;
    id_ = ++nextId;
    walkObservers().push_back({id_, &session, std::move(observer)});
}

WalkObservation::~WalkObservation() {
    auto& all = walkObservers();
    std::erase_if(all, [this](const WalkObserver& entry) { return entry.id == id_; });
}

}  // namespace pw
