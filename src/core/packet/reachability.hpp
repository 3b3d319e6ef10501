#pragma once
// The checks the path walk makes on a router it has reached: is a port
// enabled, and does the destination sit on the segment of one of the router's
// interfaces, looking through up to two switches under their VLAN and trunk
// settings. All read the store afresh and change nothing.

#include <string>
#include <string_view>

#include "store/config_store.hpp"

namespace pw {

// What the walk has found out about its destination and the checks read.
struct DestinationSide {
    std::string destNet;   // netid of the destination owner's stored value
    std::string destVlan;  // the VLAN on the destination's side
};

// wk: the router port (f0, f1, s0, s1) is enabled ("-shutdown" is "up").
bool wk(const ConfigStore& store, std::string_view router, std::string_view port);

// ipcomp: the destination is on the segment of the interface whose stored
// value ("address mask") is given: the interface itself, the device on its
// cable, or a device behind one or two switches with matching VLANs/trunks.
bool ipcomp(const ConfigStore& store, std::string_view value, std::string_view destination,
            const DestinationSide& side);

// findip: some enabled address slot of the router passes ipcomp.
bool findip(const ConfigStore& store, std::string_view router, std::string_view destination,
            const DestinationSide& side);

// pccompip: a host whose address is the destination is cabled to `device`
// (only its first three characters count).
bool pccompip(const ConfigStore& store, std::string_view destination, std::string_view device);

}  // namespace pw
