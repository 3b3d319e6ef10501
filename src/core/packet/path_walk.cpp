// The walk from the source to the first router, or to the destination when
// no router is needed; pcping.

#include "packet/path_walk.hpp"

#include "packet/switch_ports.hpp"
#include "packet/walk.hpp"
#include "packet/walk_reasons.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"

namespace pw::walk {

bool Walk::run(const PingSource& source) {
    const bool reachable = walk(source);
    // A host without a cable reads its cable as "1" and fails further on; the
    // cable is what the student must mend first.
    const bool withoutCable = !reachable && source.kind == PingSourceKind::Host &&
                              !shared_.srcAddr.empty() &&
                              !store_.has(source.device, keys::cable(source.device));
    if (withoutCable && why_)
        *why_ = reason::hostWithoutCable(source.device);
    if (way_) {
        if (reachable)
            keepTrailToTarget();
        else if (!wayKept_ || withoutCable)
            *way_ = {PathStep{source.device, {}, {}}};
    }
    return reachable;
}

void Walk::keepTrailToTarget() {
    keepTrail();
    if (target_.empty() || way_->empty())
        return;  // the source itself, or 127.0.0.1
    const std::string targetDevice = text::left(target_, 3);
    if (isHostId(target_)) {
        // The host's cable end: a switch port, or a router port.
        stepTo(destDev_, destOwner_);
        way_->push_back({target_, {}, {}});
    } else {
        stepTo(targetDevice, {});
        if (isRouterId(target_))
            way_->back().in = target_;
    }
}

// The last step of the way on to `device` (leaving it by `out`), when the way
// does not end there yet: a router reaches the segment of one of its ports.
void Walk::stepTo(const std::string& device, const std::string& out) {
    PathStep& last = way_->back();
    if (last.device == device) {
        if (!out.empty())
            last.out = out;
        return;
    }
    std::string in;
    if (isRouterId(last.device)) {
        for (const auto port : kRouterPhysicalPorts) {
            const std::string portId = last.device + std::string(port);
            const std::string far = cableAt(store_, portId);
            if (text::left(far, 3) != device)
                continue;
            if (last.out.empty())
                last.out = portId;
            in = far;
            break;
        }
    }
    way_->push_back({device, in, out});
}

bool Walk::walk(const PingSource& source) {
    const bool hostSource = source.kind == PingSourceKind::Host;
    const Source s = readSource(source);
    enter(srcId_, {});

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
        side_.destVlan = store_.read(destOwner_, keys::kManagementVlan);
    } else if (isHostId(destOwner_)) {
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
    // A host's first device is the one its cable leads to.
    if (s.attachDev != srcId_)
        enter(s.attachDev, s.attachPort);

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
        backTo(1);  // without a gateway the packet never leaves the source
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
            shared_.srcVlan = store_.read(id, keys::kManagementVlan);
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

}  // namespace pw::walk

namespace pw {

bool pcping(const ConfigStore& store, const PingSource& source, std::string_view destination,
            PingShared& shared, std::string* whyNot, std::vector<PathStep>* way) {
    shared.accessTrace.reset();
    if (whyNot)
        whyNot->clear();
    // The way goes with the reason, so a way asked for needs a reason too.
    std::string ownWhy;
    if (way && !whyNot)
        whyNot = &ownWhy;
    if (way)
        way->clear();
    walk::Walk walk(store, destination, shared, whyNot, way);
    const bool reachable = walk.run(source);
    if (whyNot && reachable)
        whyNot->clear();
    else if (whyNot && whyNot->empty())
        *whyNot = reason::noWay(destination);
    return reachable;
}

}  // namespace pw
