#include "packet/path_walk.hpp"

#include <map>
#include <unordered_map>
#include <utility>

#include "packet/access_list.hpp"
#include "packet/owner_lookup.hpp"
#include "packet/reachability.hpp"
#include "packet/switch_ports.hpp"
#include "packet/walk_reasons.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "routing/route_engine.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

// Routing tables a walk examines at most: the first router's and four more.
// An entry of the last table still leads to one more router, whose interfaces
// are checked but whose table is not.
constexpr int kMaxTables = 5;

enum class Verdict { Open, Reach, Fail };

bool isRouterId(std::string_view id) {
    return text::startsWith(id, "R");
}
bool isSwitchId(std::string_view id) {
    return text::startsWith(id, "S");
}

// The state of one walk. Nothing outlives the call: the store does not change
// while a walk runs, so what is looked up once stays true until it ends.
class Walk {
  public:
    Walk(const ConfigStore& store, std::string_view destination, PingShared& shared,
         std::string* why)
        : store_(store), destination_(destination), shared_(shared), why_(why) {}

    bool run(const PingSource& source);

  private:
    bool walk(const PingSource& source);
    struct Source {
        std::string value;  // the stored "address mask"
        std::string gateway;
        std::string attachPort;
        std::string attachDev;
    };
    Source readSource(const PingSource& source);
    bool sameSubnetBehindSwitch(const std::string& attachDev);
    bool gatewayValid(const std::string& gateway);
    bool destinationOnAttachedRouter(const std::string& router, bool hostSource);
    bool firstRouter(std::string attachPort, const std::string& attachDev);
    Verdict routeWalk(const std::string& router, int hop);
    Verdict examineTable(const std::string& router, int hop);

    bool portUp(const std::string& device, std::string_view portId) const {
        return store_.read(device, keys::shutdown(text::mid(portId, 3, 2))) == "up";
    }
    // denies() on the access group bound to `portId` in one direction, and
    // when it denies, that is why the walk stops.
    bool deniesAt(const std::string& portId, bool inbound);

    // Why the walk stops, built only when asked for. stop(): this rule ends
    // the walk. deadEnd(): one way on is closed; the first such one is kept
    // unless a rule later ends the walk.
    template <class Text>
    void stop(Text&& text) {
        if (why_)
            *why_ = text();
    }
    template <class Text>
    void deadEnd(Text&& text) {
        if (why_ && why_->empty())
            *why_ = text();
    }
    std::string whyNoSource(const PingSource& source, const Source& s) const;
    std::string whyNoGateway(const std::string& gateway);
    std::string whyRouterMisses(const std::string& router) const;
    std::string whyNextHopElsewhere(const std::string& router, const std::string& nextHop,
                                    const std::string& owner, const std::string& link) const;
    std::string whyVlansDiffer() const;
    const OwnerLookup& lookup(const std::string& address);
    bool findipOnce(const std::string& router);

    const ConfigStore& store_;
    const std::string destination_;
    PingShared& shared_;
    std::string* const why_;  // null: no reason is wanted

    std::string srcId_;
    std::string target_;  // the destination's owner: PCB, SWC, ROAf1
    std::string srcNet_;
    std::string srcMask_;
    std::string destOwner_;
    std::string destDev_;
    DestinationSide side_;  // destNet and destVlan, read by the segment checks

    // Lookups repeated within one walk are answered once.
    std::unordered_map<std::string, OwnerLookup> owners_;
    std::unordered_map<std::string, bool> routerHolds_;
    struct HopResult {
        Verdict verdict;
        std::optional<std::string> lastTrace;  // the trace the hop's sub-walk left, if any
    };
    std::map<std::pair<std::string, int>, HopResult> hops_;
    struct Decision {
        std::string group;  // the stored access group value
        bool denied = false;
        std::string trace;
    };
    std::map<std::pair<std::string, bool>, Decision> decisions_;
    int traces_ = 0;
};

bool Walk::run(const PingSource& source) {
    const bool reachable = walk(source);
    // A host without a cable reads its cable as "1" and fails further on; the
    // cable is what the student must mend first.
    if (!reachable && why_ && source.kind == PingSourceKind::Host && !shared_.srcAddr.empty() &&
        !store_.has(source.device, keys::cable(source.device)))
        *why_ = reason::hostWithoutCable(source.device);
    return reachable;
}

bool Walk::walk(const PingSource& source) {
    const bool hostSource = source.kind == PingSourceKind::Host;
    const Source s = readSource(source);

    // Trivial answers. An empty destination names nothing, not even a host
    // without an address.
    if (destination_.empty()) {
        stop([] { return std::string(reason::kNoDestination); });
        return false;
    }
    if ((hostSource && shared_.srcAddr == destination_) || destination_ == "127.0.0.1")
        return true;
    if (shared_.srcAddr.empty() || s.attachDev.empty() || text::at(s.attachPort, 3) == 'c') {
        stop([&] { return whyNoSource(source, s); });
        return false;
    }

    // The destination: its owner, network and VLAN. A host destination is
    // replaced by the far end of its cable.
    const OwnerLookup& owner = lookup(destination_);
    if (owner.owner.empty()) {
        stop([&] { return reason::nobodyOwns(destination_); });
        return false;
    }
    target_ = owner.owner;
    destOwner_ = owner.owner;
    side_.destNet = netid(owner.ownerAddress);
    destDev_ = text::left(destOwner_, 3);
    if (isSwitchId(destOwner_)) {
        side_.destVlan = store_.read(destOwner_, "sw-vlan");
    } else if (text::startsWith(destOwner_, "P")) {
        destOwner_ = cableAt(store_, destOwner_);
        destDev_ = text::left(destOwner_, 3);
        side_.destVlan = store_.read(destDev_, destOwner_);
    } else {
        // A router port has no VLAN of its own. Leaving the previous walk's
        // value here would make the answer depend on what was pinged before.
        side_.destVlan.clear();
    }
    shared_.destVlan = side_.destVlan;
    if (destDev_.empty() || text::at(destOwner_, 3) == 'c') {
        stop([&] { return reason::notCabled(target_, destOwner_); });
        return false;
    }

    const std::string& srcVlan = shared_.srcVlan;
    const std::string& destVlan = side_.destVlan;
    const bool sameSubnet = srcNet_ == side_.destNet;

    // Same device, same subnet.
    if (sameSubnet && s.attachDev == destDev_) {
        if (isRouterId(s.attachDev) && portUp(s.attachDev, s.attachPort))
            return true;
        if (isSwitchId(s.attachDev) && srcVlan == destVlan)
            return true;
    }
    // Same subnet behind a switch: decided there, never routed.
    if (sameSubnet && isSwitchId(s.attachDev))
        return sameSubnetBehindSwitch(s.attachDev);

    if (s.gateway != "router" && !gatewayValid(s.gateway)) {
        stop([&] { return whyNoGateway(s.gateway); });
        return false;
    }
    if (s.attachDev == destDev_ && isRouterId(s.attachDev))
        return destinationOnAttachedRouter(s.attachDev, hostSource);
    return firstRouter(s.attachPort, s.attachDev);
}

Walk::Source Walk::readSource(const PingSource& source) {
    Source s;
    const std::string& id = source.device;
    switch (source.kind) {
        case PingSourceKind::Router:
            for (std::string_view slot : {"f0", "f1", "s0", "s1", "f0a", "f1a"}) {
                s.value = store_.read(id, keys::address(id + std::string(slot)));
                if (!s.value.empty())
                    break;
            }
            s.gateway = "router";
            s.attachPort = id + "f0";
            s.attachDev = id;
            shared_.srcVlan.clear();
            break;
        case PingSourceKind::Switch:
            s.value = store_.read(id, keys::address(id));
            s.gateway = store_.read(id, keys::gateway(id), "1");
            s.attachPort = id;
            s.attachDev = id;
            shared_.srcVlan = store_.read(id, "sw-vlan");
            break;
        case PingSourceKind::Host:
            s.value = store_.read(id, keys::address(id));
            s.gateway = store_.read(id, keys::gateway(id), "1");
            s.attachPort = ltodelf(store_.read(id, keys::cable(id), "1"));
            s.attachDev = text::left(s.attachPort, 3);
            shared_.srcVlan = store_.read(s.attachDev, s.attachPort);
            break;
    }
    srcId_ = id;
    srcNet_ = netid(s.value);
    srcMask_ = text::mid(s.value, s.value.find(' '), 20);
    shared_.srcAddr = text::before(s.value, " ");
    return s;
}

// Source and destination in one subnet, the source on a switch: the
// destination must be on that switch or one switch further, with the links in
// the right VLANs or trunked; a router port there answers by its own state.
bool Walk::sameSubnetBehindSwitch(const std::string& attachDev) {
    const std::string& srcVlan = shared_.srcVlan;
    const std::string& destVlan = side_.destVlan;
    for (const SwitchLink& firstHop : cabledPorts(store_, attachDev)) {
        const std::string& peer = firstHop.far;
        const std::string peerDev = firstHop.farDevice();
        const LinkVlans first = linkVlans(store_, firstHop);
        const PortVlan& p = first.near;
        const bool t1 = first.trunked();
        if (peerDev == destDev_) {
            if (isRouterId(peer)) {
                if (!(srcVlan == p.vlan || p.isTrunk())) {
                    stop([&] {
                        return reason::portInOtherVlan(firstHop.port, p.vlan, srcId_, srcVlan);
                    });
                    return false;
                }
                if (!portUp(destDev_, peer)) {
                    stop([&] { return reason::portShutDown(peer); });
                    return false;
                }
                return true;
            }
            if (srcVlan != destVlan) {
                stop([&] { return whyVlansDiffer(); });
                return false;
            }
            if (!first.inVlanOrTrunked(destVlan)) {
                stop([&] { return reason::linkMissesVlan(firstHop.port, peer, destVlan); });
                return false;
            }
            return true;
        }
        for (const SwitchLink& secondHop : cabledPorts(store_, peerDev)) {
            const std::string& q = secondHop.far;
            if (secondHop.farDevice() != destDev_)
                continue;
            const LinkVlans second = linkVlans(store_, secondHop);
            const PortVlan& qs = second.near;
            const bool t2 = second.trunked();
            if (isRouterId(q)) {
                const bool firstLink = first.inVlanOrTrunked(srcVlan);
                const bool reached =
                    (srcVlan == qs.vlan || qs.isTrunk()) && firstLink && portUp(destDev_, q);
                if (!reached) {
                    stop([&] {
                        if (!(srcVlan == qs.vlan || qs.isTrunk()))
                            return reason::portInOtherVlan(secondHop.port, qs.vlan, srcId_,
                                                           srcVlan);
                        if (!firstLink)
                            return reason::linkMissesVlan(firstHop.port, peer, srcVlan);
                        return reason::portShutDown(q);
                    });
                }
                return reached;
            }
            if (srcVlan != destVlan) {
                stop([&] { return whyVlansDiffer(); });
                return false;
            }
            const bool firstInVlan = first.inVlan(destVlan);
            const bool secondInVlan = second.inVlan(destVlan);
            const bool reached = (firstInVlan && secondInVlan) || (t1 && t2) ||
                                 (firstInVlan && t2) || (secondInVlan && t1);
            if (!reached) {
                stop([&] {
                    if (!firstInVlan && !t1)
                        return reason::linkMissesVlan(firstHop.port, peer, destVlan);
                    return reason::linkMissesVlan(secondHop.port, q, destVlan);
                });
            }
            return reached;
        }
    }
    stop([&] {
        return srcVlan != destVlan ? whyVlansDiffer()
                                   : reason::notWithinSwitches(srcId_, attachDev, destination_);
    });
    return false;
}

// The gateway is only validated: it must belong to a cabled device in the
// source's own subnet. The first router is the one the cables lead to.
bool Walk::gatewayValid(const std::string& gateway) {
    const std::string owner = lookup(gateway).owner;
    if (owner.empty())
        return false;
    if (store_.read(text::left(owner, 3), keys::cable(owner)).empty())
        return false;
    return netid(shared_.srcAddr + srcMask_) == netid(gateway + srcMask_);
}

bool Walk::destinationOnAttachedRouter(const std::string& router, bool hostSource) {
    if (hostSource && deniesAt(destOwner_, true))
        return false;
    for (auto port : kRouterPhysicalPorts) {
        if (wk(store_, router, port) &&
            ipcomp(store_, store_.read(router, keys::address(router + std::string(port))),
                   destination_, side_))
            return true;
    }
    stop([&] { return whyRouterMisses(router); });
    return false;
}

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
    for (const SwitchLink& firstHop : firstHops) {
        attachPort = firstHop.far;
        if (!firstHop.port.empty()) {
            nextDev = firstHop.farDevice();
            first = linkVlans(store_, firstHop);
        }
        const PortVlan& p = first.near;
        std::vector<SwitchLink> secondHops;
        if (isSwitchId(attachPort))
            secondHops = cabledPorts(store_, nextDev);
        else
            secondHops.push_back({std::string(), attachPort});
        for (const SwitchLink& secondHop : secondHops) {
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
    const std::string table = store_.read(router, "route") + store_.read(router, "ip route");
    bool routeFound = false;
    for (const auto& entry : text::barEntries(table)) {
        const std::string network = netid(entry);
        if (network != side_.destNet && network != "0.0.0.0")
            continue;
        routeFound = true;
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
        if (isSwitchId(link)) {
            const std::string switchPort = link;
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
        if (deniesAt(link, false))
            return Verdict::Fail;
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

std::string Walk::whyNoSource(const PingSource& source, const Source& s) const {
    if (shared_.srcAddr.empty()) {
        switch (source.kind) {
            case PingSourceKind::Router:
                return reason::routerWithoutAddress(srcId_);
            case PingSourceKind::Switch:
                return reason::switchWithoutAddress(srcId_);
            case PingSourceKind::Host:
                break;
        }
        return reason::hostWithoutAddress(srcId_);
    }
    if (s.attachDev.empty())
        return reason::hostWithoutCable(srcId_);
    return reason::cabledToConsole(srcId_, s.attachPort);
}

std::string Walk::whyNoGateway(const std::string& gateway) {
    // An absent gateway reads as "1".
    if (gateway.empty() || gateway == "1")
        return reason::noGateway(srcId_);
    const std::string owner = lookup(gateway).owner;
    if (owner.empty())
        return reason::gatewayOwnedByNobody(srcId_, gateway);
    if (store_.read(text::left(owner, 3), keys::cable(owner)).empty())
        return reason::gatewayNotCabled(srcId_, gateway, owner);
    return reason::gatewayOutsideSubnet(srcId_, gateway, netid(shared_.srcAddr + srcMask_));
}

// A router that cannot pass the packet on: the destination's own port there
// is shut down or has no address, a port on the destination's network is shut
// down, the destination is not found on that network, or there is no route.
std::string Walk::whyRouterMisses(const std::string& router) const {
    if (destDev_ == router && destOwner_.size() == 5) {
        if (!portUp(router, destOwner_))
            return reason::portShutDown(destOwner_);
        if (store_.read(router, keys::address(destOwner_)).empty())
            return reason::portWithoutAddress(destOwner_);
    }
    std::string onNetwork;
    for (const auto& slot : kInterfaceSlots) {
        const std::string name = router + std::string(slot.name);
        const std::string value = store_.read(router, keys::address(name));
        if (value.empty() || netid(value) != side_.destNet)
            continue;
        if (!wk(store_, router, slot.port))
            return reason::portShutDown(router + std::string(slot.port));
        if (onNetwork.empty())
            onNetwork = name;
    }
    if (!onNetwork.empty())
        return reason::notOnSegment(onNetwork, destination_);
    return reason::noRoute(router, side_.destNet, destination_);
}

std::string Walk::whyNextHopElsewhere(const std::string& router, const std::string& nextHop,
                                      const std::string& owner, const std::string& link) const {
    return reason::nextHopCabledElsewhere(router, nextHop, owner, link);
}

std::string Walk::whyVlansDiffer() const {
    return reason::vlansDiffer(srcId_, shared_.srcVlan, target_, side_.destVlan);
}

const OwnerLookup& Walk::lookup(const std::string& address) {
    auto it = owners_.find(address);
    if (it == owners_.end())
        it = owners_.emplace(address, searchjk(store_, address)).first;
    return it->second;
}

bool Walk::findipOnce(const std::string& router) {
    auto it = routerHolds_.find(router);
    if (it == routerHolds_.end())
        it = routerHolds_.emplace(router, findip(store_, router, destination_, side_)).first;
    return it->second;
}

}  // namespace

bool pcping(const ConfigStore& store, const PingSource& source, std::string_view destination,
            PingShared& shared, std::string* whyNot) {
    shared.accessTrace.reset();
    if (whyNot)
        whyNot->clear();
    Walk walk(store, destination, shared, whyNot);
    const bool reachable = walk.run(source);
    if (whyNot && reachable)
        whyNot->clear();
    else if (whyNot && whyNot->empty())
        *whyNot = reason::noWay(destination);
    return reachable;
}

}  // namespace pw
