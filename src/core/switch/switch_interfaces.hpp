#pragma once
// The effects of the recognition order for the VLAN database mode and the
// interfaces: vlan and no vlan, interface vlan and the Fast Ethernet ports,
// the default gateway, access ports and trunks, shutdown flags and the
// management address.

#include <string>

#include "switch/swto.hpp"

namespace pw::switch_interfaces {

std::string createVlan(SwtoContext& c, const std::string& line);
std::string deleteVlan(SwtoContext& c, const std::string& line);
std::string interfaceVlan(SwtoContext& c, const std::string& line);
std::string enterInterface(SwtoContext& c, const std::string& line);
std::string nextInterface(SwtoContext& c, const std::string& line);
std::string defaultGateway(SwtoContext& c, const std::string& line);
std::string accessVlan(SwtoContext& c, const std::string& line);
std::string noAccessVlan(SwtoContext& c, const std::string& line);
std::string trunkMode(SwtoContext& c, const std::string& line);
std::string noTrunkMode(SwtoContext& c, const std::string& line);
std::string noShutdown(SwtoContext& c, const std::string& line);
std::string shutdown(SwtoContext& c, const std::string& line);
std::string managementAddress(SwtoContext& c, const std::string& line);

// The port key of "interface f0/3": the first and the fourth of the four
// characters after the line's first blank ("f3").
std::string portOf(const std::string& line);
// The VLAN named by "interface vlan 2" / "switchport access vlan 2": the text
// after "vlan" and one further character.
std::string vlanNumberOf(const std::string& line);

}  // namespace pw::switch_interfaces
