#include "packet/reachability.hpp"

#include "packet/owner_lookup.hpp"
#include "packet/switch_ports.hpp"
#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

// Whether the address at a cable end, or else the management/host address of
// its device, is the destination. Absent values read as "1", whose address
// part is empty.
bool endAddressIs(const ConfigStore& store, std::string_view end, std::string_view destination) {
    const std::string device = text::left(end, 3);
    return addressOf(store.read(device, keys::address(end), "1")) == destination ||
           addressOf(store.read(device, keys::address(device), "1")) == destination;
}

}  // namespace

bool wk(const ConfigStore& store, std::string_view router, std::string_view port) {
    return store.read(router, keys::shutdown(port)) == "up";
}

bool ipcomp(const ConfigStore& store, std::string_view value, std::string_view destination,
            const DestinationSide& side) {
    if (value.empty())
        return false;
    if (netid(value) != side.destNet)
        return false;
    const std::string own = addressOf(value);
    if (own == destination)
        return true;

    const std::string port = searchjk(store, own).owner;
    const std::string far = cableAt(store, port);
    if (far.empty())
        return false;
    const std::string farDev = text::left(far, 3);
    const PortVlan farSide = vlanOf(store, farDev, far);
    if (endAddressIs(store, far, destination))
        return true;

    const std::string& destVlan = side.destVlan;
    const bool near = farSide.vlan == destVlan || farSide.isTrunk();
    for (const SwitchLink& first : cabledPorts(store, farDev)) {
        const std::string& p = first.far;
        const std::string pDev = first.farDevice();
        const LinkVlans pLink = linkVlans(store, first);
        if ((farSide.vlan == pLink.near.vlan || farSide.isTrunk()) &&
            endAddressIs(store, p, destination))
            return true;
        // One switch further, the destination must lie in its VLAN on the
        // router's side (or that side is a trunk), and both links must carry it.
        if (text::startsWith(pDev, "P") || !near)
            continue;
        const bool pLinkInVlan = pLink.inVlan(destVlan);
        const bool pLinkTrunk = pLink.trunked();
        for (const SwitchLink& second : cabledPorts(store, pDev)) {
            const std::string& q = second.far;
            if ((pLinkInVlan || pLinkTrunk) && endAddressIs(store, q, destination))
                return true;
            // Otherwise a host with the destination address cabled to the
            // device there, when each link is in the VLAN or a trunk.
            const std::string qDev = second.farDevice();
            const LinkVlans qLink = linkVlans(store, second);
            const bool qLinkInVlan = qLink.inVlan(destVlan);
            const bool qLinkTrunk = qLink.trunked();
            const bool links = (pLinkInVlan && qLinkInVlan) || (pLinkTrunk && qLinkTrunk) ||
                               (pLinkInVlan && qLinkTrunk) || (qLinkInVlan && pLinkTrunk);
            if (links && pccompip(store, destination, qDev))
                return true;
        }
    }
    return false;
}

bool findip(const ConfigStore& store, std::string_view router, std::string_view destination,
            const DestinationSide& side) {
    for (const auto& slot : kInterfaceSlots) {
        if (!wk(store, router, slot.port))
            continue;
        const std::string value =
            store.read(router, keys::address(std::string(router) + std::string(slot.name)));
        if (ipcomp(store, value, destination, side))
            return true;
    }
    return false;
}

bool pccompip(const ConfigStore& store, std::string_view destination, std::string_view device) {
    const std::string target = text::left(device, 3);
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        const std::string host = std::string("PC") + letter;
        const std::string link = store.read(host, keys::cable(host));
        if (!link.empty() && addressOf(store.read(host, keys::address(host))) == destination &&
            text::left(link, 3) == target)
            return true;
    }
    return false;
}

}  // namespace pw
