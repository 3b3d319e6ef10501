#pragma once
// Reading cables and switch port settings the way the path walk and the
// segment checks do: keys of switch port n are the DeviceId, "f" and n, and a
// cable value loses its end-clicked-first mark before use.

#include <string>
#include <string_view>

#include "routing/address.hpp"
#include "store/config_store.hpp"
#include "text/slice.hpp"

namespace pw {

// SWAf3: the PortId of port n of a switch (any device's keys are built alike).
inline std::string switchPort(std::string_view device, int n) {
    return std::string(device) + "f" + std::to_string(n);
}

// The far end of the cable at `end` (a PortId, or a host's DeviceId), unmarked.
inline std::string cableAt(const ConfigStore& store, std::string_view end) {
    return ltodelf(store.read(text::left(end, 3), std::string(end) + " to"));
}

// The VLAN and trunk values stored for a port in `section` (empty for the
// routers and hosts at the far end of a switch cable).
struct PortVlan {
    std::string vlan;
    std::string trunk;
    bool isTrunk() const { return trunk == "yes"; }
};

inline PortVlan vlanOf(const ConfigStore& store, std::string_view section, std::string_view port) {
    return {store.read(section, port), store.read(section, std::string(port) + " trunk")};
}

}  // namespace pw
