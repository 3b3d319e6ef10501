#pragma once
// The effects of the host shell's rows, one function each; the table in
// host_shell_rules.cpp says which line runs which.

#include <string>
#include <string_view>
#include <vector>

#include "host/host_shell.hpp"

namespace pw::host_commands {

// Telnet (host_telnet.cpp).
HostStep telnetCommand(HostShell& shell, const HostLine& line);
HostStep vtyPassword(HostShell& shell, const HostLine& line);

// Login and logout.
HostStep logout(HostShell& shell, const HostLine& line);
HostStep loginUser(HostShell& shell, const HostLine& line);
HostStep loginPassword(HostShell& shell, const HostLine& line);

// Address and gateway.
HostStep showGateway(HostShell& shell, const HostLine& line);
HostStep showAddress(HostShell& shell, const HostLine& line);
HostStep shutdown(HostShell& shell, const HostLine& line);
HostStep addressDown(HostShell& shell, const HostLine& line);
HostStep setAddress(HostShell& shell, const HostLine& line);
HostStep setGateway(HostShell& shell, const HostLine& line);
HostStep deleteGateway(HostShell& shell, const HostLine& line);

// Ping (host_ping.cpp).
HostStep ping(HostShell& shell, const HostLine& line);

// Help and the rest.
HostStep loginHelp(HostShell& shell, const HostLine& line);
HostStep commandHelp(HostShell& shell, const HostLine& line);
HostStep notRecognised(HostShell& shell, const HostLine& line);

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
