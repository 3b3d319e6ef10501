// Source and destination in one subnet, the source on a switch: which ports
// of which switches the packet crosses, under their VLANs and trunks.

#include "packet/access_list.hpp"
#include "packet/switch_ports.hpp"
#include "packet/walk.hpp"
#include "packet/walk_reasons.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "routing/route_engine.hpp"

namespace pw::walk {

// Source and destination in one subnet, the source on a switch: the
// destination must be on that switch or one switch further, with the links in
// the right VLANs or trunked; a router port there answers by its own state.
bool Walk::sameSubnetBehindSwitch(const std::string& attachDev) {
    const std::string& srcVlan = shared_.srcVlan;
    const std::string& destVlan = side_.destVlan;
    // This is the trail depth at the attach switch, and each first hop is tried from here.
    // backTo(base) drops the steps of the previous attempt and clears the switch's out port before
    // leaveBy sets the new one.
    const std::size_t base = depth();
    for (const SwitchLink& firstHop : cabledPorts(store_, attachDev)) {
        const std::string& peer = firstHop.far;
        const std::string peerDev = firstHop.farDevice();
        backTo(base);
        leaveBy(firstHop.port);
        enter(peerDev, peer);
        const LinkVlans first = linkVlans(store_, firstHop);
        const PortVlan& p = first.near;
        const bool t1 = first.trunked();
        // The destination's device is cabled straight to this switch. The first such cable
        // decides, and no later port is tried.
        if (peerDev == destDev_) {
            // A router port destination has its destVlan cleared. So only the source VLAN against
            // this switch port's VLAN (or a trunk), and the router port's shutdown state, count
            // here.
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
        // This is the depth with the peer switch entered, and each second hop toward destDev_
        // restarts from it.
        const std::size_t secondDepth = depth();
        for (const SwitchLink& secondHop : cabledPorts(store_, peerDev)) {
            const std::string& q = secondHop.far;
            if (secondHop.farDevice() != destDev_)
                continue;
            backTo(secondDepth);
            leaveBy(secondHop.port);
            enter(destDev_, q);
            const LinkVlans second = linkVlans(store_, secondHop);
            const PortVlan& qs = second.near;
            const bool t2 = second.trunked();
            // A router port two switches away needs three things: the source VLAN on the far
            // switch's port (or a trunk), the first link carrying the source VLAN, and the port
            // up. The reason names the first of these that failed, tested in that same order.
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
            // Each link must be in the destination VLAN or trunked, in any mix. For example, the
            // first link in the VLAN with the second trunked passes, while both links set to other
            // VLANs fails. A failure blames the first link only when it is neither in the VLAN nor
            // trunked.
            const bool reached = (firstInVlan && secondInVlan) || (t1 && t2) ||
                                 (firstInVlan && t2) || (secondInVlan && t1);
            if (!reached) {
                stop([&] {
                    if (!firstInVlan && !t1)
                        return reason::linkMissesVlan(firstHop.port, peer, destVlan);
                    return reason::linkMissesVlan(secondHop.port, q, destVlan);
                });
            }
            // The first cable from a peer that reaches destDev_ ends the whole search, so later
            // first hops are not tried.
            return reached;
        }
    }
    // No cable within two switches led to destDev_, so the trail goes back to the attach switch
    // alone. Differing VLANs are reported in preference to distance.
    backTo(base);
    stop([&] {
        return srcVlan != destVlan ? whyVlansDiffer()
                                   : reason::notWithinSwitches(srcId_, attachDev, destination_);
    });
    return false;
}

}  // namespace pw::walk
