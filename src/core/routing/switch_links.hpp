#pragma once
// The cables of a switch and the VLANs on both ends of each: the walk over a
// switch's eight ports that the segment checks, the first-router search and
// the route engine's findro share. Keys of port n are the DeviceId, "f" and n;
// a cable value loses its end-clicked-first mark before use.

#include <string>
#include <string_view>
#include <vector>

#include "store/config_store.hpp"

namespace pw {

// A cabled port: the port's PortId and the far end, unmarked.
struct SwitchLink {
    std::string port;  // SWAf3
    std::string far;   // ROAf0, SWBf1, PCA
    std::string farDevice() const { return far.substr(0, 3); }
};

// The cabled ports of `device` in port order f1..f8 (any device's port keys
// are built alike; a router's f1 counts).
std::vector<SwitchLink> cabledPorts(const ConfigStore& store, std::string_view device);

// The VLAN and trunk values stored for a port in `section` (empty for the
// routers and hosts at the far end of a switch cable).
struct PortVlan {
    std::string vlan;
    std::string trunk;
    bool isTrunk() const { return trunk == "yes"; }
};
PortVlan vlanOf(const ConfigStore& store, std::string_view section, std::string_view port);

// Both ends of a switch link.
struct LinkVlans {
    PortVlan near;  // the switch's port
    PortVlan far;   // the far end, in its own section
    // Linked in this VLAN: both ends hold it.
    bool inVlan(std::string_view vlan) const { return near.vlan == vlan && far.vlan == vlan; }
    // Trunked: both ends are trunks.
    bool trunked() const { return near.isTrunk() && far.isTrunk(); }
    bool inVlanOrTrunked(std::string_view vlan) const { return inVlan(vlan) || trunked(); }
};
LinkVlans linkVlans(const ConfigStore& store, const SwitchLink& link);

}  // namespace pw
