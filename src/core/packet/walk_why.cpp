// Why a path stops, in the student's terms: the sentences the walk builds
// from what it has found out, only when a reason is asked for.

#include "packet/access_list.hpp"
#include "packet/switch_ports.hpp"
#include "packet/walk.hpp"
#include "packet/walk_reasons.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "routing/route_engine.hpp"

namespace pw::walk {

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

}  // namespace pw::walk
