#pragma once
// The effects of the recognition order for the VLAN database mode and the
// interfaces: vlan and no vlan, interface vlan and the Fast Ethernet ports,
// the default gateway, access ports and trunks, shutdown flags and the
// management address.

#include <string>

#include "console/command_kit.hpp"

namespace pw::switch_interfaces {

std::string createVlan(CommandContext& c, const std::string& line);
std::string deleteVlan(CommandContext& c, const std::string& line);
std::string interfaceVlan(CommandContext& c, const std::string& line);
std::string enterInterface(CommandContext& c, const std::string& line);
std::string nextInterface(CommandContext& c, const std::string& line);
std::string defaultGateway(CommandContext& c, const std::string& line);
std::string accessVlan(CommandContext& c, const std::string& line);
std::string noAccessVlan(CommandContext& c, const std::string& line);
std::string trunkMode(CommandContext& c, const std::string& line);
std::string noTrunkMode(CommandContext& c, const std::string& line);
std::string noShutdown(CommandContext& c, const std::string& line);
std::string shutdown(CommandContext& c, const std::string& line);
std::string managementAddress(CommandContext& c, const std::string& line);

// The port key of "interface f0/3": the first and the fourth of the four
// characters after the line's first blank ("f3").
std::string portOf(const std::string& line);
// The VLAN named by "interface vlan 2" / "switchport access vlan 2": the text
// after "vlan" and one further character.
std::string vlanNumberOf(const std::string& line);

}  // namespace pw::switch_interfaces
