#pragma once
// The names of the store's keys, spelled once. A port's keys carry its full
// PortId (ROAf0 ip, SWAf3 trunk); a few per-port keys carry only the PortKey
// (f0-shutdown, s0 clock, f3 wk); per-device keys carry no prefix. A host's
// and a switch's own keys are built on the DeviceId (PCA ip, SWA gw), which is
// also their PortId.

#include <string>
#include <string_view>

namespace pw::keys {

// Every device section.
// The Link on a port: the far PortId, "f"-marked on the end clicked first.
inline std::string cable(std::string_view portId) {
    return std::string(portId) + " to";
}
// The AnchorPoint of a port on the canvas.
inline std::string anchorX(std::string_view portId) {
    return std::string(portId) + "x";
}
inline std::string anchorY(std::string_view portId) {
    return std::string(portId) + "y";
}
// "address mask" of a router port, a switch's management interface or a host's eth0.
inline std::string address(std::string_view portId) {
    return std::string(portId) + " ip";
}
// The default gateway of a host or a switch.
inline std::string gateway(std::string_view deviceId) {
    return std::string(deviceId) + " gw";
}

// Router sections.
// Subinterface .1's address, and subinterface .2's or the secondary address.
inline std::string subinterface1Address(std::string_view portId) {
    return std::string(portId) + "a ip";
}
inline std::string subinterface2Address(std::string_view portId) {
    return std::string(portId) + "b ip";
}
// The ISL tag of subinterface .1 or .2 (n is 1 or 2).
inline std::string isl(std::string_view portId, int n) {
    return std::string(portId) + " isl" + std::to_string(n);
}
// "up" or "down"; also for the lines (console-shutdown, vty-shutdown).
inline std::string shutdown(std::string_view portKey) {
    return std::string(portKey) + "-shutdown";
}
inline std::string clockRate(std::string_view portKey) {
    return std::string(portKey) + " clock";
}
// The access-group value bound to a port, inbound or outbound.
inline std::string accessIn(std::string_view portId) {
    return std::string(portId) + " in";
}
inline std::string accessOut(std::string_view portId) {
    return std::string(portId) + " out";
}
inline constexpr std::string_view kHostname = "hostname:";
inline constexpr std::string_view kSecret = "s-password:";
inline constexpr std::string_view kPassword = "password:";
inline constexpr std::string_view kFlashImage = "falsh";  // sic: the lab's own key
inline constexpr std::string_view kConfigRegister = "confreg";
inline constexpr std::string_view kStaticRoutes = "ip route";
inline constexpr std::string_view kLearnedRoutes = "route";
inline constexpr std::string_view kNetworks = "network";
inline constexpr std::string_view kIpRouting = "ip routing";
// "yes" while the protocol is configured; RIP and OSPF learn routes, IGRP is only kept.
inline constexpr std::string_view kRip = "rip";
inline constexpr std::string_view kOspf = "ospf";
inline constexpr std::string_view kIgrp = "igrp";

// Switch sections.
// The PortId of switch port n (SWAf3); the key of that name holds the port's access VLAN.
inline std::string switchPort(std::string_view switchId, int n) {
    return std::string(switchId) + "f" + std::to_string(n);
}
inline std::string accessVlan(std::string_view portId) {
    return std::string(portId);
}
// "yes" when the port is a trunk.
inline std::string trunk(std::string_view portId) {
    return std::string(portId) + " trunk";
}
// "yes" or "no": the switch port's administrative state.
inline std::string portEnabled(std::string_view portKey) {
    return std::string(portKey) + " wk";
}
// The VLAN of the management interface; empty for VLAN 1.
inline constexpr std::string_view kManagementVlan = "sw-vlan";
inline constexpr int kSwitchPortCount = 8;

// Line settings of routers and switches (line is kConsoleLine or kVtyLine,
// which the interpreters also keep as the current port in line mode).
inline constexpr std::string_view kConsoleLine = "console";
inline constexpr std::string_view kVtyLine = "vty";
inline std::string lineLogin(std::string_view line) {
    return std::string(line) + "-login";
}
inline std::string linePassword(std::string_view line) {
    return std::string(line) + "-passwd";
}

// Section `vlan`, shared by all switches: the database and each VLAN's members.
inline constexpr std::string_view kVlanSection = "vlan";
inline constexpr std::string_view kVlanList = "vlan";
inline std::string vlanMembers(std::string_view vlanName) {
    return std::string(vlanName);
}

}  // namespace pw::keys
