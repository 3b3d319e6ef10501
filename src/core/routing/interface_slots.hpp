#pragma once
// The twelve address slots of a router: the primary address of each physical
// port, then the subinterface .1 addresses ("a"), then the subinterface .2 or
// secondary addresses ("b"). This is the order in which the routing engine,
// the owner lookup and the reachability checks visit them; the port is the
// physical port whose enable state counts for the slot.

#include <array>
#include <string_view>

namespace pw {

struct InterfaceSlot {
    std::string_view name;  // appended to the DeviceId, then " ip": ROAf0a ip
    std::string_view port;  // f0, f1, s0, s1
};

inline constexpr std::array<InterfaceSlot, 12> kInterfaceSlots = {{
    {"f0", "f0"},
    {"f1", "f1"},
    {"s0", "s0"},
    {"s1", "s1"},
    {"f0a", "f0"},
    {"f1a", "f1"},
    {"s0a", "s0"},
    {"s1a", "s1"},
    {"f0b", "f0"},
    {"f1b", "f1"},
    {"s0b", "s0"},
    {"s1b", "s1"},
}};

// The four physical ports in the order cables are followed.
inline constexpr std::array<std::string_view, 4> kRouterPhysicalPorts = {"f0", "f1", "s0", "s1"};

}  // namespace pw
