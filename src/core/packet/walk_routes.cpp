// From the first router on: the routers a packet is passed along, by their
// routing tables, and the access lists bound on the ports it crosses.

#include "packet/access_list.hpp"
#include "packet/switch_ports.hpp"
#include "packet/walk.hpp"
#include "packet/walk_reasons.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "routing/route_engine.hpp"

namespace pw::walk {

// The first router: the one the source's cable leads to, directly or through
// up to two switches (for a router source, the router itself). Its interfaces
// are checked, then its routes are followed.
bool Walk::firstRouter(std::string attachPort, const std::string& attachDev) {
    const std::string& srcVlan = shared_.srcVlan;
    const std::string& destVlan = side_.destVlan;
    // A source on a switch tries each cabled port of it; any other source
    // its one attachment.
    std::vector<SwitchLink> firstHops;
    if (isSwitchId(attachDev))
        firstHops = cabledPorts(store_, attachDev);
    else
        firstHops.push_back({std::string(), attachPort});
    LinkVlans first;
    std::string nextDev;
    const std::size_t base = depth();
    for (const SwitchLink& firstHop : firstHops) {
        backTo(base);
        attachPort = firstHop.far;
        if (!firstHop.port.empty()) {
            nextDev = firstHop.farDevice();
            first = linkVlans(store_, firstHop);
            leaveBy(firstHop.port);
            enter(nextDev, attachPort);
        }
        const PortVlan& p = first.near;
        std::vector<SwitchLink> secondHops;
        if (isSwitchId(attachPort))
            secondHops = cabledPorts(store_, nextDev);
        else
            secondHops.push_back({std::string(), attachPort});
        const std::size_t secondDepth = depth();
        for (const SwitchLink& secondHop : secondHops) {
            backTo(secondDepth);
            const std::string& routerPort = secondHop.far;
            // A router behind a second switch: the link between the switches
            // must carry the source's VLAN or be a trunk.
            if (!secondHop.port.empty() && isRouterId(routerPort) &&
                !first.inVlanOrTrunked(srcVlan)) {
                deadEnd([&] { return reason::linkMissesVlan(firstHop.port, attachPort, srcVlan); });
                continue;
            }
            if (!isRouterId(routerPort))
                continue;
            const std::string walkRouter = text::left(routerPort, 3);
            if (!secondHop.port.empty()) {
                leaveBy(secondHop.port);
                enter(walkRouter, routerPort);
            }
            const std::string subAddr =
                store_.read(walkRouter, keys::subinterface1Address(routerPort));
            if (deniesAt(routerPort, true))
                return false;
            const bool isl = !store_.read(walkRouter, keys::isl(routerPort, 1)).empty() &&
                             !store_.read(walkRouter, keys::isl(routerPort, 2)).empty();
            // When source and destination hang on the same device, the router
            // may answer for the destination only if the source reaches it in
            // the destination's VLAN with a plain interface, or across a trunk
            // to ISL sub-interfaces when the VLANs differ.
            const bool check =
                attachDev != destDev_ ||
                (srcVlan == destVlan && (srcVlan == p.vlan || p.isTrunk()) && subAddr.empty()) ||
                (srcVlan != destVlan && !subAddr.empty() && p.isTrunk() && isl);
            if (check && findipOnce(walkRouter))
                return true;
            const Verdict v = routeWalk(walkRouter, 1);
            if (v != Verdict::Open)
                return v == Verdict::Reach;
        }
    }
    backTo(base);
    deadEnd([&] { return reason::noRouterReached(srcId_, attachDev); });
    return false;
}

// The route walk. Each hop examines the table of the router it stands on
// ("route", then "ip route"), takes every entry for the destination's network
// or a default route, and follows it to the next hop's router, nested, up to
// kMaxTables tables deep. Where entries lead round in circles the same router
// is reached at the same hop along many paths; the walk from there depends
// only on that router and that hop (the store, the destination and the source
// are fixed during a walk, and the router checked against each next hop's
// cable is always the one whose table holds the entry), so it is worked out
// once and its verdict reused. That keeps every answer and bounds the work to
// one pass over each (router, hop) pair, instead of a count that grows with
// the number of entries to the power of the hop count.
Verdict Walk::routeWalk(const std::string& router, int hop) {
    const auto key = std::make_pair(router, hop);
    if (const auto it = hops_.find(key); it != hops_.end()) {
        // Replaying the sub-walk would end on the same trace.
        if (it->second.lastTrace)
            shared_.accessTrace = it->second.lastTrace;
        return it->second.verdict;
    }
    const int tracesBefore = traces_;
    const Verdict v = examineTable(router, hop);
    hops_.emplace(key, HopResult{v, traces_ != tracesBefore ? shared_.accessTrace : std::nullopt});
    return v;
}

Verdict Walk::examineTable(const std::string& router, int hop) {
    const std::string table =
        store_.read(router, keys::kLearnedRoutes) + store_.read(router, keys::kStaticRoutes);
    bool routeFound = false;
    const std::size_t base = depth();
    for (const auto& entry : text::barEntries(table)) {
        const std::string network = netid(entry);
        if (network != side_.destNet && network != "0.0.0.0")
            continue;
        routeFound = true;
        backTo(base);
        const std::string nextHop = text::after(text::after(entry, " "), " ");
        const std::string owner = lookup(nextHop).owner;
        if (owner.empty()) {
            deadEnd([&] { return reason::nextHopOwnedByNobody(router, nextHop); });
            continue;
        }
        const std::string next = text::left(owner, 3);
        std::string link = store_.read(next, keys::cable(owner));
        if (link.empty()) {
            deadEnd([&] { return reason::nextHopNotCabled(router, nextHop, owner); });
            continue;
        }
        link = ltodelf(link);
        std::string switchPort;  // the next hop's end on a switch between
        if (isSwitchId(link)) {
            switchPort = link;
            link = findro(store_, link);
            if (link.empty()) {
                deadEnd(
                    [&] { return reason::nextHopBehindSwitchOnly(router, nextHop, switchPort); });
                continue;
            }
        } else if (text::left(link, 3) != router) {
            // The next hop is not cabled to this router.
            stop([&] { return whyNextHopElsewhere(router, nextHop, owner, link); });
            return Verdict::Fail;
        }
        leaveBy(link);
        if (deniesAt(link, false))
            return Verdict::Fail;
        if (!switchPort.empty() && way_) {
            enter(text::left(switchPort, 3), cableAt(store_, link));
            leaveBy(switchPort);
        }
        enter(next, owner);
        if (deniesAt(owner, true))
            return Verdict::Fail;
        if (findipOnce(next))
            return Verdict::Reach;
        if (hop < kMaxTables) {
            const Verdict v = routeWalk(next, hop + 1);
            if (v != Verdict::Open)
                return v;
        } else {
            deadEnd([&] { return reason::tooManyHops(next, kMaxTables, destination_); });
        }
    }
    backTo(base);
    if (!routeFound)
        deadEnd([&] { return whyRouterMisses(router); });
    return Verdict::Open;
}

// The packet is the same all through a walk, so a list bound to a port in
// one direction decides once; asked again (another route, another hop), the
// decision and its trace are replayed.
bool Walk::deniesAt(const std::string& portId, bool inbound) {
    auto it = decisions_.find({portId, inbound});
    if (it == decisions_.end()) {
        const std::string device = text::left(portId, 3);
        Decision d;
        d.group = store_.read(device, inbound ? keys::accessIn(portId) : keys::accessOut(portId));
        if (!d.group.empty())
            d.denied = access(shared_.srcAddr, destination_, d.group, &d.trace);
        it = decisions_.emplace(std::make_pair(portId, inbound), std::move(d)).first;
    }
    const Decision& d = it->second;
    if (!d.trace.empty()) {
        shared_.accessTrace = d.trace;
        ++traces_;
    }
    if (!d.denied)
        return false;
    stop([&] {
        return reason::accessListDenies(text::before(d.group, "@"), portId, inbound,
                                        shared_.srcAddr, destination_);
    });
    return true;
}

}  // namespace pw::walk
