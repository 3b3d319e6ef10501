#pragma once
// The effects of the host's rows, one function each; the table in
// host_rules.cpp says which line runs which.

#include <string>
#include <string_view>
#include <vector>

#include "host/host_rules.hpp"

namespace pw::host_commands {

// Telnet (host_telnet.cpp).
HostStep telnetCommand(HostContext& ctx, const HostLine& line);
HostStep vtyPassword(HostContext& ctx, const HostLine& line);

// Login and logout.
HostStep logout(HostContext& ctx, const HostLine& line);
HostStep loginUser(HostContext& ctx, const HostLine& line);
HostStep loginPassword(HostContext& ctx, const HostLine& line);

// Address and gateway.
HostStep showGateway(HostContext& ctx, const HostLine& line);
HostStep showAddress(HostContext& ctx, const HostLine& line);
HostStep shutdown(HostContext& ctx, const HostLine& line);
HostStep addressDown(HostContext& ctx, const HostLine& line);
HostStep setAddress(HostContext& ctx, const HostLine& line);
HostStep setGateway(HostContext& ctx, const HostLine& line);
HostStep deleteGateway(HostContext& ctx, const HostLine& line);

// Ping (host_ping.cpp).
HostStep ping(HostContext& ctx, const HostLine& line);

// Help and the rest.
HostStep loginHelp(HostContext& ctx, const HostLine& line);
HostStep commandHelp(HostContext& ctx, const HostLine& line);
HostStep notRecognised(HostContext& ctx, const HostLine& line);

// The parsing of the settings; nothing is validated, whatever stands in
// these places is stored.
// "ifconfig eth0 A netmask M": A, its blank and M (10.1.1.2 255.255.0.0).
std::string addressOf(std::string_view line);
// "route add default gw G": G, the text after the first blank from the "w" of "gw".
std::string gatewayOf(std::string_view line);
// "ping D": D, the text two characters after the "g" of "# ping".
std::string pingDestinationOf(std::string_view line);

// The host's ping report (its yesno): every line names the pinging host's own address.
std::vector<std::string> hostPingReport(std::string_view ownAddress, bool reachable);

}  // namespace pw::host_commands
